/*
 * Acts as a fight screen driven by two events and four buttons. The turn event sets a flag that
 * blocks the buttons, and the message event feeds both the recorded lines and the message log.
 * Button presses go straight to whichever fight controller is installed at that moment.
 */
#include "support/game/FakeFightScreen.h"

#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Start.h"
#include "app/util/EventIds.h"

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
        event::onFightProcess, [this](engine::EventCustom&, const bool& flag) { turnPlaying = flag; }, this));
    listeners_.push_back(event::addNodeEvent(
        event::onFightMessage,
        [this](engine::EventCustom&, const event::Line& line) {
            // A line that holds something other than plain text is skipped, in the record and in
            // the log.
            if (const auto* text = std::get_if<std::string>(&line)) {
                lines.push_back(*text);
                ctr::player::print(*text);
            }
        },
        this));
}

void FakeFightScreen::onExitView() {
    // The id given by setFight goes along, so the controller can tell which fight is being left.
    if (auto* controller = fights()) controller->exit(fightId);
}

bool FakeFightScreen::pressAttack() {
    auto* controller = fights();
    // False also when no controller is installed; a true result says nothing about what the
    // controller then did.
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
    // The app built by the game driver searches this root first, so this entry wins over a fight
    // dialog under app.views.
    registry.add<FakeFightScreen>(std::string(kFrontViews) + "." + ctr::screens::kFightDialog);
}

}  // namespace game_support
