/*
 * Keeps the installed controller in a function-local static, built on first use, so install and
 * controller work during static initialisation too. The raw pointer from controller does not keep
 * its object alive.
 */
#include "app/controllers/dungeon/DungeonApi.h"

#include <utility>

#include "app/models/gameData/Boxes.h"

namespace ctr::dungeon {

namespace {

std::shared_ptr<DungeonApi>& installed() {
    static std::shared_ptr<DungeonApi> dungeon;
    return dungeon;
}

}  // namespace

bool canJump(const mdl::GameSave& save) {
    return save.dungeon.stairCount == 1 && save.dungeon.deepest >= kFirstJumpFloor &&
           mdl::getItem(save, "bag", kRope).has_value();
}

DungeonApi* controller() {
    return installed().get();
}

void install(std::shared_ptr<DungeonApi> dungeon) {
    installed() = std::move(dungeon);
}

}  // namespace ctr::dungeon
