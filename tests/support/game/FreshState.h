#pragma once
// The game's modules and services as a fresh process has them: what the game
// driver and the scene stages set up before each test, in one place.

#include <memory>

namespace engine {
class KeyValueStore;
}

namespace game_support {

// Sets the modules up once per process (events, flows, texts, settings), then puts the game's
// model services in place over the store, with fresh settings, run-time state and game save, the
// design files of res/, no notices polled, no journey under way and no pooled views.
void freshGameServices(std::shared_ptr<engine::KeyValueStore> store);

}  // namespace game_support
