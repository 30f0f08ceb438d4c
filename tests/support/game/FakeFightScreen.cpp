#include "support/game/FakeFightScreen.h"

#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Start.h"

namespace game_support {

namespace {

ctr::fight::FightController* fights() {
    return ctr::fight::fights();
}

}  // namespace

ctr::screens::FightScreen& FakeFightScreen::setFight(int64_t id) {
    calls.push_back("setFight(" + std::to_string(id) + ")");
    fightId = id;
    return *this;
}

void FakeFightScreen::onCreate() {
    listeners_.push_back(event::addNodeEvent(
        "onFightProcess",
        [this](engine::EventCustom& e) {
            if (auto* flag = std::any_cast<bool>(&e.userData)) turnPlaying = *flag;
        },
        this));
    listeners_.push_back(event::addNodeEvent(
        "onFightMessage",
        [this](engine::EventCustom& e) {
            if (auto* line = std::any_cast<std::string>(&e.userData)) {
                lines.push_back(*line);
                ctr::player::print(*line);
            }
        },
        this));
}

void FakeFightScreen::onExitView() {
    if (auto* controller = fights()) controller->exit(fightId);
}

bool FakeFightScreen::pressAttack() {
    auto* controller = fights();
    if (turnPlaying || !controller) return false;
    controller->attack();
    return true;
}

bool FakeFightScreen::pressRun() {
    auto* controller = fights();
    if (turnPlaying || !controller) return false;
    controller->runAway();
    return true;
}

bool FakeFightScreen::pressPrev() {
    auto* controller = fights();
    if (turnPlaying || !controller) return false;
    controller->prevWeapon();
    return true;
}

bool FakeFightScreen::pressNext() {
    auto* controller = fights();
    if (turnPlaying || !controller) return false;
    controller->nextWeapon();
    return true;
}

void registerFightFakes(mvc::ViewRegistry& registry) {
    registry.add<FakeFightScreen>(std::string(kFrontViews) + "." + ctr::screens::kFightDialog);
}

}  // namespace game_support
