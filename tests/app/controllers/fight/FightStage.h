#pragma once
// A new game at home through the game driver, with the game's fight
// controller and the fight screen's stand-in, for fights played turn by turn.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "app/controllers/fight/Fight.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/util/EventIds.h"
#include "support/game/EventRecorder.h"
#include "support/game/FakeFightScreen.h"
#include "support/game/GameDriver.h"

namespace fight_test {

// Seconds of one beat of a turn at the fight's time scale.
inline constexpr double kBeat = 0.5 / ctr::fight::FightController::kTimeScale;
// Long enough for any turn to play out (four beats) and a closed screen to leave.
inline constexpr double kWholeTurn = 4 * kBeat + 0.3;

class FightStage : public ::testing::Test {
protected:
    void SetUp() override {
        game.startNewGame("Ann", "beginner");
        game.advance(0.5);
        game.save().time.hour = 10;
        engine::random().seed(17);
    }

    ctr::fight::FightController& fights() { return *ctr::fight::fights(); }
    game_support::FakeFightScreen* screen() {
        return game.dialog<game_support::FakeFightScreen>(ctr::screens::kFightDialog);
    }
    double& state(const char* key) { return game.save().player.states[key].amount; }

    // Puts a weapon into the bag and chooses its stack as the save remembers a choice; its seq.
    int64_t wield(const std::string& key) {
        mdl::addItem(game.save(), "bag", key);
        const int64_t seq = *game.save().box["bag"].things.back().seq;
        game.save().fight.curWeaponSeq = seq;
        return seq;
    }

    // How many diary entries of the key were written.
    int diary(const std::string& key) const {
        int n = 0;
        for (const mdl::MemoryEntry& entry : game.save().memory) n += entry.key == key;
        return n;
    }
    // How many times a screen was opened, as "layer:name".
    int opened(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : game.scene().opened) n += e == entry;
        return n;
    }

    game_support::GameDriver game;
};

// The fight's events as "name:payload", in order.
class FightTrace {
public:
    FightTrace()
        : recorder_({::event::onFightProcess.name, ::event::onHeroAction.name, ::event::onMstAction.name,
                     ::event::onFightMessage.name, ::event::onPlayerData.name, ::event::onItemChange.name}) {}

    std::vector<std::string> take() {
        std::vector<std::string> out;
        for (const auto& entry : recorder_.entries()) {
            std::string line = entry.name;
            if (const auto* flag = std::any_cast<bool>(&entry.payload)) line += *flag ? ":true" : ":false";
            if (const auto* text = std::any_cast<std::string>(&entry.payload)) line += ":" + *text;
            if (std::any_cast<::event::Line>(&entry.payload)) line += ":line";
            out.push_back(line);
        }
        recorder_.clear();
        return out;
    }

private:
    game_support::EventRecorder recorder_;
};

}  // namespace fight_test
