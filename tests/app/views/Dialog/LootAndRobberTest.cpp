// The loot dialog over the register box (a partial Get with a full bag, leaving
// asked first, the opener told exactly once whatever taps come during the fade,
// the save only at home) and the thief's two faces (the forced fight empties
// the register box when Fight is tapped; the report is read-only and its goods
// are gone after Accept). The bag panel's stand-in lies over the dialogs, so
// their buttons are pressed by their handlers.

#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Dialog/RobberDialog.h"
#include "app/views/Dialog/VictoryDialog.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;
using main_scene_test::TestConfirm;
using views::RobberDialog;
using views::VictoryDialog;

// Drives the two dialogs that share the "register" box, through the real main scene and with time
// moved on by hand. A test puts goods into that box, opens a dialog, calls its handlers, and then
// reads the box, the toasts, the count of stored saves and the opener's callback. Effects are
// checked both straight after a handler and after the fade, because a change made at the wrong one
// of these moments could lose or repeat goods. The save data is shared state, so a test sets the
// box, the place or the thief's flags before it opens the dialog.
class LootAndRobberTest : public FightSceneStage {
protected:
    // The listener is set before time moves on, so it is in place for whatever happens during the
    // 0.3 s of opening. With no listener given, the dialog runs without one, which the home test
    // uses.
    VictoryDialog* openLoot(std::function<void()> listener = nullptr) {
        auto* loot = ctr::screens::screenAs<VictoryDialog>(main->showDialog(ctr::screens::kVictoryDialog));
        if (loot && listener) loot->setListener(std::move(listener));
        advance(0.3);
        return loot;
    }
    VictoryDialog* loot() const { return dialog<VictoryDialog>(ctr::screens::kVictoryDialog); }
    TestConfirm* confirm() const { return dialog<TestConfirm>(ctr::screens::kContinueDialog); }
    // One wood stack comes first and knives take the remaining slots, each with its own sequence
    // number. Later wood can therefore join a stack, while another knife needs a free slot. The
    // wood must stay first, since a test frees a slot with pop_back and expects to lose a knife.
    static void fillBag() {
        auto& bag = save().box["bag"];
        bag.things.clear();
        bag.things.push_back({"wood", 1, mdl::nextSeq(save()), std::nullopt});
        while (static_cast<int>(bag.things.size()) < bag.size)
            bag.things.push_back({"knife", 1, mdl::nextSeq(save()), std::nullopt});
    }
    // Counts the writes to the store since it began, so tests compare it with an earlier reading
    // rather than with zero.
    int saves() const { return store.writes("SAVE_DATA"); }
};

TEST_F(LootAndRobberTest, GetTakesWhatFitsAndLeavesOnceThePileIsEmpty) {
    start();
    fillBag();
    save().box["register"].things.clear();
    give("register", "knife");
    give("register", "wood", 4);  // joins the bag's wood
    int told = 0;
    VictoryDialog* d = openLoot([&] { ++told; });
    ASSERT_TRUE(d);
    EXPECT_EQ(textOf(*d, "Text_13"), ui("win"));
    // The 4 wood merge into the bag's stack although the knife ahead of them in the pile is stuck,
    // so a misfit does not stop the rest. The pile still holds the knife, which keeps the dialog
    // open and the opener untold.
    d->onGet();
    advance(0.1);
    EXPECT_EQ(keys("register"), std::vector<std::string>{"knife"})
        << "the wood joined, the knife found no slot";
    EXPECT_EQ(toasts(), std::vector<std::string>{message("bagfull")});
    EXPECT_TRUE(loot());
    EXPECT_EQ(told, 0);

    // Frees exactly one slot, so the second Get can take the knife and empty the pile.
    save().box["bag"].things.pop_back();
    d->onGet();
    EXPECT_FALSE(loot()) << "gone at once, without the fade";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(save().box["register"].things.empty());
}

TEST_F(LootAndRobberTest, LeavingGoodsBehindIsAskedAndTheOpenerHearsOnce) {
    start();
    // Any place other than home would do; it is what makes the unchanged save count at the end
    // meaningful.
    save().place.curCity = "dunguen";
    save().box["register"].things.clear();
    give("register", "wood", 3);
    int told = 0;
    VictoryDialog* d = openLoot([&] { ++told; });
    ASSERT_TRUE(d);
    d->setTitle(lang::LangText{"箱子", "A chest", "箱子"});
    // Read after the setup, so that writes made while starting the game do not count.
    const int before = saves();

    d->onClose();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->key, "dropitem_desc");
    // Answer 0 is the refusal: the dialog and the 3 wood stay, and the opener hears nothing.
    // Answer 1 further down confirms the loss.
    confirm()->answer(0);
    advance(0.3);
    EXPECT_TRUE(loot());
    EXPECT_EQ(told, 0);
    EXPECT_EQ(keys("register"), std::vector<std::string>{"wood"});

    d->onClose();
    confirm()->answer(1);
    // The dialog is already leaving but still on the scene, so its handlers can still be called.
    // The pointer stays usable here because the fade has not run out.
    EXPECT_TRUE(d->leaving());
    // Taps during the fade: nothing more happens.
    d->onGet();
    d->onClose();
    EXPECT_FALSE(confirm());
    advance(0.5);
    EXPECT_FALSE(loot());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(save().box["register"].things.empty()) << "the goods left behind are lost";
    // The listener and the emptied box belong to leaving as such; the save depends on the place.
    EXPECT_EQ(saves(), before) << "no save away from home";
}

TEST_F(LootAndRobberTest, TheTitleFollowsTheLanguageAndLeavingAtHomeSaves) {
    start();
    save().box["register"].things.clear();
    VictoryDialog* d = openLoot();
    ASSERT_TRUE(d);
    // The third text differs from the first here, so a title that fell back from "tn" to "cn"
    // would be noticed.
    d->setTitle(lang::LangText{"箱子", "A chest", "宝箱"});
    for (const auto& [language, title] : {std::pair{"cn", "箱子"}, {"tn", "宝箱"}, {"en", "A chest"}}) {
        // Writing the setting directly tells nobody, so the event has to be dispatched by hand
        // before the texts are read.
        mdr::data().settings.lang = language;
        event::dispatch(event::onLanguage);
        EXPECT_EQ(textOf(*d, "Text_13"), title);
        EXPECT_EQ(textOf(*d, "btnGet"), ui("get"));
    }
    // Starts empty to tell "nobody answered" from a refusal. The answer must come during the
    // dispatch, as it is read right after it.
    std::optional<bool> taken;
    event::dispatch(event::onCheckGive,
                    views::GiveAnswer([&](bool can, std::optional<std::string>) { taken = can; }));
    EXPECT_EQ(taken, true) << "bag stacks may go onto the pile";

    const int before = saves();
    d->onClose();
    EXPECT_FALSE(confirm()) << "an empty pile is left without asking";
    advance(0.5);
    EXPECT_FALSE(loot());
    // The game starts at home, so leaving writes one save, even with nothing taken and no listener
    // set.
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(LootAndRobberTest, TheForcedFightEmptiesTheRegisterBoxWhenFightIsTapped) {
    start();
    // The thief must be waiting before time is added below; that is the state in which a further
    // robber dialog could be raised.
    save().robber.waiting = true;
    give("register", "wood", 2);
    auto* robber = ctr::screens::screenAs<RobberDialog>(main->showDialog(ctr::screens::kRobberDialog));
    ASSERT_TRUE(robber);
    // Chooses the fight face: its panel shows, the report panel is hidden, and the close button
    // goes too, so the fight cannot be declined that way.
    robber->setFight(true);
    advance(0.3);
    EXPECT_FALSE(robber->ui("btnClose")->isVisible());
    EXPECT_TRUE(robber->ui("layFight")->isVisible());
    EXPECT_FALSE(robber->ui("layRobber")->isVisible());
    EXPECT_EQ(textOf(*robber, "btnFight"), ui("fight"));
    ctr::player::addTime(0.3);  // a repair item used in the bag panel beside it
    advance(0.3);
    EXPECT_EQ(dialog<RobberDialog>(ctr::screens::kRobberDialog), robber) << "no second robber dialog";

    robber->onFight();
    EXPECT_FALSE(save().robber.waiting);
    EXPECT_TRUE(save().box["register"].things.empty()) << "emptied at the tap, not by the fade";
    ASSERT_TRUE(fights().isFighting());
    // The id tells one fight from the next; isFighting alone would stay true if a second tap
    // replaced the running fight.
    const int64_t id = fights().fightId();
    robber->onFight();
    EXPECT_EQ(fights().fightId(), id) << "a second tap in the fade starts no second fight";
    // Put in between the tap and the end of the fade. If the box were emptied when the dialog
    // goes, this gold would vanish with it.
    give("register", "gold", 1);  // the thief's loot, put there by a quick win
    advance(0.5);
    EXPECT_FALSE(dialog<RobberDialog>(ctr::screens::kRobberDialog));
    EXPECT_EQ(keys("register"), std::vector<std::string>{"gold"}) << "the fade swept nothing away";
}

TEST_F(LootAndRobberTest, TheReportListsTheStolenGoodsReadOnlyAndAcceptLetsThemGo) {
    start();
    save().box["register"].things.clear();
    // Entering the home view turns this list into the report, and the goods appear in the register
    // box in the same order.
    save().robber.stoled = {{"wood", 3}, {"stone", 2}};
    // Kept so that the end can show that Accept drops the goods instead of returning them.
    const std::vector<std::string> bagBefore = keys("bag");
    ctr::player::enterView(ctr::player::kHomeView);
    advance(0.3);
    auto* robber = dialog<RobberDialog>(ctr::screens::kRobberDialog);
    ASSERT_TRUE(robber);
    EXPECT_TRUE(robber->ui("layRobber")->isVisible());
    EXPECT_FALSE(robber->ui("layFight")->isVisible());
    EXPECT_EQ(keys("register"), (std::vector<std::string>{"wood", "stone"}));
    std::optional<bool> taken;
    event::dispatch(event::onCheckGive,
                    views::GiveAnswer([&](bool can, std::optional<std::string>) { taken = can; }));
    // The loot dialog answers true to the same question, so the answer depends on which dialog is
    // open over the box.
    EXPECT_EQ(taken, false) << "nothing can be given to the report";

    robber->onOK();
    advance(0.5);
    EXPECT_FALSE(dialog<RobberDialog>(ctr::screens::kRobberDialog));
    EXPECT_TRUE(save().box["register"].things.empty());
    EXPECT_EQ(keys("bag"), bagBefore) << "nor are they in the bag";
    EXPECT_FALSE(save().robber.waiting);
}

}  // namespace
