#pragma once
// A started game with the quest pages answered by the test and the fights of
// the special quests ended as the test says.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/quest/Talk.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "support/game/EventRecorder.h"
#include "support/game/GameDriver.h"

namespace quest_test {

using game_support::FakeQuestPage;

// The fight controller's stand-in: keeps the fight it was asked for until the test ends it.
class FightStub : public ctr::fight::FightApi {
public:
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                 OnWin onWin) override {
        monsters.push_back(monster.value_or(""));
        prefixes.push_back(std::move(prefix));
        pending_ = std::move(onWin);
    }
    void tofightRobber() override {}
    std::optional<std::string> getNightRandomMst() override { return std::nullopt; }
    bool isFighting() const override { return static_cast<bool>(pending_); }
    // Ends the fight (true: won), leaving the loot in the register box as a win does.
    void finish(bool won) {
        auto done = std::exchange(pending_, nullptr);
        if (won) mdl::addItem(mdl::current(), "register", "gold", 3);
        if (done) done(won);
    }

    std::vector<std::string> monsters;                 // the monsters fought, in order
    std::vector<std::optional<mdl::KeySet>> prefixes;  // the prefix set of each fight, in order

private:
    OnWin pending_;
};

class QuestStage : public ::testing::Test {
protected:
    void SetUp() override {
        game.startNewGame("Ann", "hunter");
        game.advance(1);
        ctr::fight::install(fights);
        game_support::FakeToast::shown().clear();
    }
    void TearDown() override { ctr::quest::resetTalks(); }

    // The open quest page of that screen, or null.
    FakeQuestPage* page(const char* screen) const { return game.dialog<FakeQuestPage>(screen); }
    // Answers the open page of the screen as the player's tap would.
    void answer(const char* screen, const std::string& value) {
        FakeQuestPage* open = page(screen);
        ASSERT_NE(open, nullptr) << screen << " is not open";
        ASSERT_TRUE(open->answer(value));
    }
    // The quest pages open now, by screen name.
    std::vector<std::string> openPages() const {
        std::vector<std::string> names;
        for (const char* screen : {ctr::screens::kQuestNormal, ctr::screens::kQuestNeedItemDialog,
                                   ctr::screens::kQuestGiveDialog, ctr::screens::kQuestNeedGiveDialog,
                                   ctr::screens::kQuestCampDialog, ctr::screens::kQuestThiefDialog}) {
            if (page(screen)) names.emplace_back(screen);
        }
        return names;
    }
    // The diary keys written since the game started, in order.
    std::vector<std::string> diaryKeys() const {
        std::vector<std::string> keys;
        for (const auto& entry : game.save().memory) keys.push_back(entry.key);
        return keys;
    }
    bool wrote(const std::string& key) const {
        auto keys = diaryKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    static std::string ui(const char* key) { return staticData::ui().get(key, lang::current()); }
    // The text of a page of an event (d_1 or d_2) in the current language.
    static std::string pageText(const std::string& key, bool closing, std::size_t i) {
        const auto* row = staticData::get().event.find(key);
        return lang::get((closing ? *row->d2 : *row->d1).at(i));
    }
    long count(const std::string& key) const {
        auto found = game.save().event.value.find(key);
        return found == game.save().event.value.end() ? 0
                                                      : static_cast<long>(found->second.count.value_or(0));
    }
    double bagAmount(const std::string& key) const {
        auto found = mdl::getItem(game.save(), "bag", key);
        return found ? found->stack->amount : 0;
    }
    void fillBag() {
        mdl::ItemBox& bag = game.save().box["bag"];
        for (int i = 0; static_cast<int>(bag.things.size()) < bag.size; ++i) {
            mdl::addItem(game.save(), "bag", "stone" + std::to_string(i), 1);
        }
    }

    game_support::GameDriver game;
    std::shared_ptr<FightStub> fights = std::make_shared<FightStub>();
};

}  // namespace quest_test
