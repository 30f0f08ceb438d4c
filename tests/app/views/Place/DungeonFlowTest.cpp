// A trip into the dungeon through the real screens: enter, search, fight a
// battle room and win, take the loot, and go down by rope; and a fight lost,
// which ends in the death screen and a revival at home.

#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/DeathDialog.h"
#include "app/views/Dialog/JumpDungeonDialog.h"
#include "app/views/Dialog/VictoryDialog.h"
#include "app/views/Place/DungeonItem.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;

class DungeonFlowTest : public FightSceneStage {
protected:
    static engine::ui::Button* rowButton(views::Dungeon& d, const std::string& title) {
        advance(0.05);
        for (auto* button : d.ui<views::ListButton>("btnList")->getChildren())
            if (button->isVisible() && button->titleText() == title) return button;
        return nullptr;
    }
    // Taps Attack turn after turn until the fight screen has gone (at most `turns` turns).
    void fightOut(int turns = 40) {
        for (int i = 0; i < turns && fightDialog(); ++i) {
            tap(*fightDialog()->ui("btnAttack"));
            turn();
        }
        advance(1);
    }
};

TEST_F(DungeonFlowTest, SearchFightWinTakeTheLootAndGoDownByRope) {
    start();
    save().equip.clear();
    views::Dungeon* d = enterDungeon();
    ASSERT_TRUE(d);
    save().dungeon.deepest = 5;
    give("bag", "dungeonRope");
    give("bag", "dragonSword");

    const int roomsBefore = save().dungeon.roomCount;
    tap(*rowButton(*d, ui("search")));
    advance(1);
    EXPECT_EQ(save().dungeon.roomCount, roomsBefore + 1) << "the search uncovered a room";
    // A battle the search met at once is left: its foe is the draw's, not this test's.
    main->closeAllDialog();
    advance(0.5);
    ASSERT_FALSE(save().isDead);

    // A battle room, tapped: the fight, won with the sword.
    uncover(ctr::dungeon::kBattle);
    int battle = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        const auto& room = rooms().rooms()[slot - 1];
        if (room && room->room == ctr::dungeon::kBattle && d->slot(slot)->isOpen()) battle = slot;
    }
    ASSERT_GT(battle, 0);
    tap(*d->slot(battle)->ui("Button"));
    advance(0.5);
    ASSERT_TRUE(fightDialog());
    EXPECT_FALSE(d->isVisible());
    while (fightDialog() && fights().getCurWeaponKey() != "dragonSword") tap(*fightDialog()->ui("btnNext"));
    fightOut();
    ASSERT_FALSE(save().isDead);
    EXPECT_TRUE(d->isVisible());

    // The loot: taken into the bag.
    auto* loot = dialog<views::VictoryDialog>(ctr::screens::kVictoryDialog);
    ASSERT_TRUE(loot) << "a won battle opens the loot";
    const std::vector<std::string> won = keys("register");
    loot->onGet();  // the bag panel's stand-in lies over the dialog
    advance(0.5);
    EXPECT_FALSE(dialog<views::VictoryDialog>(ctr::screens::kVictoryDialog));
    for (const auto& key : won) EXPECT_GT(held("bag", key), 0) << key;

    // Down by rope to the deepest floor.
    tap(*rowButton(*d, ui("jump")));
    advance(0.3);
    auto* jump = dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog);
    ASSERT_TRUE(jump);
    tap(*jump->ui("btnOK"));
    advance(1);
    if (fightDialog()) fightOut();
    EXPECT_EQ(save().dungeon.stairCount, 5);
    EXPECT_EQ(textOf(*d, "Text_1"), "Floor 5");
    EXPECT_EQ(held("bag", "dungeonRope"), 0);
}

TEST_F(DungeonFlowTest, AFightLostEndsInTheDeathScreenAndARevivalAtHome) {
    start(main_scene_test::Confirm::Game);
    views::Dungeon* d = enterDungeon();
    ASSERT_TRUE(d);
    save().box["bag"].things.clear();
    save().player.states["hp"].amount = 1;
    fights().tofight("skyLord", mdl::KeySet{}, [](bool) {});
    advance(0.5);
    ASSERT_TRUE(fightDialog());
    fightOut();
    EXPECT_TRUE(save().isDead);
    EXPECT_FALSE(fightDialog()) << "the fight closes on death";
    auto* death = dialog<views::DeathDialog>(ctr::screens::kDeathDialog);
    ASSERT_TRUE(death);
    EXPECT_EQ(textOf(*death, "Reason"), lang::get(*staticData::get().value.deathReason.find("health")));

    tap(*death->ui("btnLoad"));
    auto* confirm = dynamic_cast<views::ContinueDialog*>(death->findDialog(ctr::screens::kContinueDialog));
    ASSERT_TRUE(confirm);
    tap(*confirm->ui("btnOK"));
    advance(0.5);
    EXPECT_FALSE(dialog<views::DeathDialog>(ctr::screens::kDeathDialog));
    EXPECT_FALSE(save().isDead);
    EXPECT_EQ(save().place.curPos, "home");
    EXPECT_FALSE(dungeon()) << "home is the main view again";
}

}  // namespace
