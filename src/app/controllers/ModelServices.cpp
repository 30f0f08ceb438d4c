/*
 * Forwards the game save's calls to the controllers' free functions, so the models reach them
 * through an interface. The class adds no state of its own; bindModelServices hands one shared
 * instance to the achievement services.
 */
#include "app/controllers/ModelServices.h"

#include <memory>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/player/Start.h"
#include "app/models/achievement/GameServices.h"

namespace ctr {

void ModelServices::print(const std::string& line) {
    player::print(line);
}

void ModelServices::recordMemory(mdl::GameSave& save, const std::string& key,
                                 std::vector<mdl::MemoryArg> args) {
    memory::record(save, key, std::move(args));
}

bool ModelServices::recordsRequirements() const {
    return init::isDebug();
}

void bindModelServices() {
    achievement::bindGameServices(std::make_shared<ModelServices>());
}

}  // namespace ctr
