// The death screen through the real rules: the cause, its confirmations hosted
// in its own layer (cancelled any number of times, the full revival without a
// way back), the revivals it leads to, the share revival, a second death check
// that opens nothing more, and the full revival dimmed where nothing pays for it.

#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/DeathDialog.h"
#include "engine/ui/Button.h"
#include "support/native/FakeNativeBridge.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;
using main_scene_test::Confirm;
using views::ContinueDialog;
using views::DeathDialog;

class DeathDialogTest : public FightSceneStage {
protected:
    DeathDialog* die() {
        save().player.states["hp"].amount = 0;
        ctr::player::checkDeath();
        advance(0.3);
        return death();
    }
    DeathDialog* death() const { return dialog<DeathDialog>(ctr::screens::kDeathDialog); }
    // The game's own confirmation, hosted by the death screen.
    void begin() { start(Confirm::Game); }
    // The confirmation the death screen hosts while it shows.
    static ContinueDialog* asked(DeathDialog& d) {
        auto* c = dynamic_cast<ContinueDialog*>(d.findDialog(ctr::screens::kContinueDialog));
        return c && c->node().parent() ? c : nullptr;
    }
    static bool inOwnLayer(DeathDialog& d, ContinueDialog& c) {
        return c.node().parent() == d.ui("DialogTop");
    }
    // Answers the confirmation with its OK (1) or its other button (0).
    static void answer(ContinueDialog& c, int ok) {
        tap(*c.ui(ok == 1 ? "btnOK" : "btnCancel"));
        advance(0.5);
    }
};

TEST_F(DeathDialogTest, NamesTheCauseAndCancelledChoicesLeaveItAsItWas) {
    begin();
    DeathDialog* d = die();
    ASSERT_TRUE(d);
    EXPECT_TRUE(save().isDead);
    EXPECT_EQ(textOf(*d, "Reason"), lang::get(*staticData::get().value.deathReason.find("health")));
    EXPECT_EQ(textOf(*d, "Text_1"), ui("die"));
    EXPECT_EQ(textOf(*d, "Text_2"), ui("revive"));
    EXPECT_FALSE(d->ui("Fenxiang")->isVisible());
    EXPECT_NEAR(d->ui("death")->position().x, 1080 * 0.28, 0.5) << "left of the middle until a share";

    for (const auto& [button, key] :
         {std::pair{"btnLoad", "continuegame_desc"}, {"btnNewGame", "newgame_desc"}}) {
        SCOPED_TRACE(key);
        tap(*d->ui(button));
        ContinueDialog* c = asked(*d);
        ASSERT_TRUE(c);
        EXPECT_EQ(textOf(*c, "Desc"), ui(key));
        EXPECT_TRUE(inOwnLayer(*d, *c));
        EXPECT_FALSE(main->findDialog(ctr::screens::kContinueDialog)) << "not the main scene's";
        answer(*c, 0);
        EXPECT_FALSE(asked(*d)) << "the confirmation closed itself";
        EXPECT_TRUE(death());
        EXPECT_TRUE(save().isDead);
    }
    // A second death check while dead opens nothing more.
    ctr::player::checkDeath();
    EXPECT_EQ(death(), d);
}

TEST_F(DeathDialogTest, LoadRevivesAtHomeAtHalfWithAnEmptyBag) {
    begin();
    give("bag", "wood", 5);
    DeathDialog* d = die();
    ASSERT_TRUE(d);
    tap(*d->ui("btnLoad"));
    answer(*asked(*d), 1);
    EXPECT_FALSE(death());
    EXPECT_FALSE(save().isDead);
    EXPECT_TRUE(save().box["bag"].things.empty());
    EXPECT_EQ(hp(), save().player.states["hp"].max.value_or(100) * 0.5);
}

TEST_F(DeathDialogTest, TheFullRevivalHasNoWayBackAndTheShareGrantsIt) {
    struct Case {
        const char* name;
        bool share;
        int answer;
        const char* pos;  // where the hero wakes
    };
    // One game on a phone, dying three times in the dungeon.
    testing_support::ScopedNativeBridge phone(
        std::make_shared<testing_support::FakeNativeBridge>(engine::Platform::Android));
    const Case cases[] = {{"right here", false, 0, "dungeon"},
                          {"shared, right here", true, 0, "dungeon"},
                          {"at home", false, 1, "home"}};
    begin();
    enterDungeon();
    give("bag", "wood", 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathDialog* d = die();
        ASSERT_TRUE(d);
        if (c.share) {
            ctr::player::shareSuccess();
            EXPECT_TRUE(save().shared.value_or(false));
            EXPECT_NEAR(d->ui("death")->position().x, 540, 0.5) << "the cause in the middle";
        } else {
            tap(*d->ui("btnResurrect"));
        }
        ContinueDialog* confirm = asked(*d);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(textOf(*confirm, "Desc"), ui("reborn_desc"));
        EXPECT_FALSE(confirm->ui("btnClose")->isVisible()) << "no way back";
        answer(*confirm, c.answer);
        EXPECT_FALSE(death());
        EXPECT_FALSE(save().isDead);
        EXPECT_EQ(save().place.curPos, c.pos);
        EXPECT_EQ(hp(), save().player.states["hp"].max.value_or(100));
        EXPECT_FALSE(keys("bag").empty()) << "the bag is kept";
    }
    // Once shared, a later death screen of this game shows the cause in the middle.
    DeathDialog* d = die();
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->ui("death")->position().x, 540, 0.5);
}

TEST_F(DeathDialogTest, WithoutAShareOrAnAdvertTheFullRevivalIsDimmedSaysWhyAndGrantsNothing) {
    begin();
    DeathDialog* d = die();
    ASSERT_TRUE(d);
    const std::string why = lang::get(*staticData::get().value.message.find("norevival"));
    auto* button = d->ui<engine::ui::Button>("btnResurrect");
    EXPECT_FALSE(button->isBright());
    ASSERT_TRUE(d->ui("resurrecttext")->isVisible());
    EXPECT_EQ(textOf(*d, "resurrecttext"), why);
    const std::size_t before = toasts().size();
    tap(*button);
    advance(0.3);
    EXPECT_FALSE(asked(*d)) << "no choice opens";
    EXPECT_TRUE(save().isDead);
    ASSERT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), why);
    // The stage's stand-in toast stays on the scene and would take the next touches.
    for (const auto& child : std::vector(util::getScene()->node().children()))
        if (dynamic_cast<fight_test::TestToast*>(child.get())) child->removeFromParent();

    // A share that did go out still pays for it, once.
    ctr::player::shareSuccess();
    ContinueDialog* confirm = asked(*d);
    ASSERT_TRUE(confirm);
    ctr::player::shareSuccess();
    EXPECT_EQ(asked(*d), confirm) << "a second report opens no second choice";
    answer(*confirm, 1);
    EXPECT_FALSE(save().isDead);
}

}  // namespace
