#pragma once
// Writing the game save to the device's key-value storage and reading it
// back. The save lives under "SAVE_DATA"; the developer panel's numbered
// slots under "SAVE_DATA" followed by the slot number. A write is one
// transaction of the store, so a crash leaves the old save or the new one.
// A stored save that cannot be read is never overwritten behind the player's
// back: it stays until a new game is started.

#include <memory>
#include <optional>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "engine/storage/KeyValueStore.h"

namespace mdl {

// The storage key of a slot: "SAVE_DATA", or "SAVE_DATA" and the slot number.
std::string saveKey(std::optional<int> slot = std::nullopt);

// The device store the saves live in; opened on first use in the user's data folder (null when
// it cannot be opened).
engine::KeyValueStore* store();
// Puts a store in place (tests use ":memory:"); null opens the device's on the next use.
void installStore(std::shared_ptr<engine::KeyValueStore> replacement);

// Writes the save's JSON text under the slot's key. False when nothing was written: no store, the
// store refused, or the key holds a save that could not be read and no new game was started since.
bool save(const GameSave& game, std::optional<int> slot = std::nullopt);

// What loading gave.
struct LoadResult {
    bool ok = false;
    std::string error;  // for the player's message and the console, when not ok

    explicit operator bool() const { return ok; }
};

// Reads the slot's save into `game`: a fresh game state with every stored field applied (the
// caller then runs initupdate). On failure `game` is unchanged; a stored text that cannot be read
// is kept and protected from being overwritten.
LoadResult load(GameSave& game, std::optional<int> slot = std::nullopt);

// Whether the slot holds a non-empty text (a key never written reads as empty).
bool isHasSaveData(std::optional<int> slot = std::nullopt);
// Stores the empty text under "SAVE_DATA" (the numbered slots are kept): no game to continue.
bool clearSaveData();

// A new game was started: saves may overwrite stored texts that could not be read.
void allowOverwrite();

}  // namespace mdl
