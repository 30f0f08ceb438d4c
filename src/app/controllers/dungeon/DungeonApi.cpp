#include "app/controllers/dungeon/DungeonApi.h"

#include <utility>

namespace ctr::dungeon {

namespace {

std::shared_ptr<DungeonApi>& installed() {
    static std::shared_ptr<DungeonApi> dungeon;
    return dungeon;
}

}  // namespace

DungeonApi* controller() {
    return installed().get();
}

void install(std::shared_ptr<DungeonApi> dungeon) {
    installed() = std::move(dungeon);
}

}  // namespace ctr::dungeon
