/*
 * Holds the running save in one slot; after install(), references from current() need another
 * owner of the old save.
 */
#include "app/models/gameData/Current.h"

namespace mdl {

namespace {

std::shared_ptr<GameSave>& slot() {
    static std::shared_ptr<GameSave> running = std::make_shared<GameSave>();
    return running;
}

}  // namespace

GameSave& current() {
    return *slot();
}

void install(std::shared_ptr<GameSave> save) {
    slot() = save ? std::move(save) : std::make_shared<GameSave>();
}

}  // namespace mdl
