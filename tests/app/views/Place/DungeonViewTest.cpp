// The dungeon floor through the real main scene and dungeon rules: the six room
// slots and their icons, Search gone while six rooms wait, an empty room that
// opens no slot, rooms that leave their slots, the stairs closing every slot,
// a battle that hides the floor behind its fight, the rope jump's floor picker,
// and the texts following the language.

#include "app/controllers/screens/BarterScreen.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Dialog/JumpDungeonDialog.h"
#include "app/views/Place/DungeonItem.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;
using game_support::ScriptedRandom;
using main_scene_test::TestConfirm;
using views::Dungeon;
using views::DungeonItem;

// Each test takes the floor's view from floor(), shapes the save directly, brings rooms in with
// uncover or with scripted random draws, and taps the real buttons. Results are read back from the
// view through row, open, icon and textOf, and from the save for counts such as ropes and floors.
// Slots and dialogs change over time, so an advance stands between most actions and their checks;
// where it is left out, the immediate state is the point. Slots are numbered from 1 to 6.
class DungeonViewTest : public FightSceneStage {
protected:
    Dungeon& floor() {
        start();
        save().equip.clear();  // no equipment factor in the room draws
        Dungeon* view = enterDungeon();
        // Throws because the function answers a reference, which rules out both a null answer and
        // gtest's ASSERT macros; gtest reports the exception as a failure of the test.
        if (!view) throw std::logic_error("the dungeon is not the main view");
        return *view;
    }
    // The titles of the row's buttons as shown.
    static std::vector<std::string> row(Dungeon& d) {
        // Lets a little game time pass so the row can catch up, which allows a caller to read it
        // right after changing the save.
        advance(0.05);
        std::vector<std::string> titles;
        for (auto* button : d.ui<views::ListButton>("btnList")->getChildren())
            if (button->isVisible()) titles.push_back(button->titleText());
        return titles;
    }
    // Finds a visible button by its shown title, so the title must be in the current language, as
    // ui() gives it. Answers null when there is none; with equal titles the first wins.
    static engine::ui::Button* rowButton(Dungeon& d, const std::string& title) {
        advance(0.05);
        for (auto* button : d.ui<views::ListButton>("btnList")->getChildren())
            if (button->isVisible() && button->titleText() == title) return button;
        return nullptr;
    }
    // Lists the open slots in ascending order, whatever order they opened in, so results compare
    // directly with a fixed list. Being open is not the same as having a visible button, which may
    // still be fading.
    static std::vector<int> open(Dungeon& d) {
        std::vector<int> slots;
        for (int i = 1; i <= 6; ++i)
            if (d.slot(i)->isOpen()) slots.push_back(i);
        return slots;
    }
    static std::string icon(Dungeon& d, int i) {
        return d.slot(i)->ui<engine::ui::Button>("Button")->textureNormal();
    }
    static std::string opening() { return lang::get(*staticData::get().value.dungeonInit); }
    TestConfirm* confirm() const { return dialog<TestConfirm>(ctr::screens::kContinueDialog); }
};

TEST_F(DungeonViewTest, EnteringShowsTheFirstFloorWithNoRoomAndSearch) {
    Dungeon& d = floor();
    EXPECT_EQ(textOf(d, "Text_1"), "Floor 1");
    EXPECT_EQ(textOf(d, "txtDesc"), opening());
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(d.slot(i)->ui("Button")->isVisible()) << i;
    EXPECT_EQ(row(d), std::vector<std::string>{ui("search")});
    // The jump needs both a rope and a deeper floor already reached; a rope alone, with the
    // deepest floor still 1, gives only Search.
    save().dungeon.deepest = 2;
    give("bag", "dungeonRope");
    EXPECT_EQ(row(d), (std::vector<std::string>{ui("search"), ui("jump")}));
    EXPECT_TRUE(played("dungeon.wav"));
    // Sound switched off and on again in the settings: the loop starts again.
    audio::enable(false);
    // Forgets the loop recorded on entering, so the check below can only be met by a new start.
    // The sound must be enabled again before the event is sent.
    sounds.clear();
    audio::enable(true);
    event::dispatch(event::onSound);
    EXPECT_TRUE(played("dungeon.wav"));
    EXPECT_FALSE(main->ui("ImgReturn")->isVisible()) << "no way back from the dungeon";
}

TEST_F(DungeonViewTest, RoomsFillTheSlotsSearchGoesAtSixAndEmptyRoomsOpenNone) {
    Dungeon& d = floor();
    uncover(ctr::dungeon::kEmpty);
    EXPECT_TRUE(open(d).empty()) << "an empty room opens no slot";
    EXPECT_EQ(textOf(d, "txtDesc"), lang::get(*staticData::get().value.dungeonRoom.find("empty")->desc));
    EXPECT_EQ(row(d), std::vector<std::string>{ui("search")});

    // The order is the expected slot order: kinds[i - 1] belongs in slot i, so the stairs, third
    // here, land in slot 3 with next.png. The taps on slots 2 and 3 below depend on it.
    const std::pair<std::string_view, const char*> kinds[] = {
        {ctr::dungeon::kReward, "box"},  {ctr::dungeon::kSeller, "trade"}, {ctr::dungeon::kDown, "next"},
        {ctr::dungeon::kHome, "gohome"}, {ctr::dungeon::kTrap, "trap"},    {ctr::dungeon::kBattle, "moster"}};
    for (const auto& [kind, picture] : kinds) uncover(kind);
    EXPECT_EQ(open(d), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(icon(d, i), std::string("images/dungeon/") + kinds[i - 1].second + ".png") << i;
    EXPECT_TRUE(row(d).empty()) << "six rooms wait: no Search";

    // The trader's room goes as its barter opens; Search is back.
    tap(*d.slot(2)->ui("Button"));
    advance(0.6);
    EXPECT_TRUE(main->findDialog(ctr::screens::kTrade));
    // Only slot 2 has closed; the other rooms keep their numbers and do not move up to fill the
    // gap.
    EXPECT_EQ(open(d), (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(textOf(d, "txtDesc"), "");
    EXPECT_EQ(row(d), std::vector<std::string>{ui("search")});
    main->closeAllDialog();
    advance(0.5);

    // The stairs stay on a cancel; on OK every slot closes and the next floor shows.
    tap(*d.slot(3)->ui("Button"));
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->key, "down_desc");
    // An answer of 0 is the cancel and 1 the OK.
    confirm()->answer(0);
    advance(0.5);
    EXPECT_EQ(open(d), (std::vector<int>{1, 3, 4, 5, 6}));
    tap(*d.slot(3)->ui("Button"));
    ASSERT_TRUE(confirm());
    confirm()->answer(1);
    advance(0.6);
    EXPECT_TRUE(open(d).empty());
    // Checked besides open(), which tells only the slots' state: after the fade the buttons
    // themselves must be hidden too.
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(d.slot(i)->ui("Button")->isVisible()) << "faded out: " << i;
    EXPECT_EQ(textOf(d, "Text_1"), "Floor 2");
    EXPECT_EQ(textOf(d, "txtDeepest"), "2");
    EXPECT_EQ(textOf(d, "txtDesc"), "");
}

TEST_F(DungeonViewTest, ABattleAtOnceHidesTheFloorAndItsSoundBehindTheFight) {
    Dungeon& d = floor();
    sounds.clear();
    // The fight has to be up on the very next line, with no tap on the slot and no time passed.
    uncover(ctr::dungeon::kBattle, 1, true);
    ASSERT_TRUE(fightDialog());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(open(d).empty()) << "the battle's slot opened and closed again";
    EXPECT_EQ(textOf(d, "txtDesc"), "");
    // The list was cleared after entering, so its front is the first sound the battle caused.
    EXPECT_EQ(sounds.front(), "stop") << "the dungeon's loop stops";

    sounds.clear();
    tap(*fightDialog()->ui("btnClose"));  // a flight, which may fail: flee until away
    // Each pass plays one turn and asks to flee again only while the fight is still there. The
    // bound of 20 turns keeps a run of failed flights from looping forever.
    for (int i = 0; i < 20 && fightDialog(); ++i) {
        turn();
        if (fightDialog()) tap(*fightDialog()->ui("btnClose"));
    }
    advance(1);
    ASSERT_FALSE(fightDialog());
    // The enemy acts during the failed flights, so the player may die; the floor's return cannot
    // be checked then, and the test is skipped instead of failed.
    if (save().isDead) GTEST_SKIP() << "the enemy won";
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(played("dungeon.wav"));
}

TEST_F(DungeonViewTest, TheRopeJumpPicksAFloorUpToTheDeepestAndLeavesTheRoomsBehind) {
    Dungeon& d = floor();
    save().dungeon.deepest = 37;
    give("bag", "dungeonRope", 2);
    uncover(ctr::dungeon::kDown);
    ASSERT_EQ(open(d), std::vector<int>{1});
    const auto hour = save().time.hour;

    // Closed by its frame: nothing is used.
    tap(*rowButton(d, ui("jump")));
    advance(0.3);
    auto* jump = dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog);
    ASSERT_TRUE(jump);
    auto* picker = jump->ui<views::NumUpDown>("FileNode_1");
    // The picker opens on the deepest floor, which is also its upper end, so only the step down is
    // offered.
    EXPECT_EQ(picker->getValue(), 37);
    EXPECT_FALSE(picker->ui("Add")->isVisible());
    EXPECT_TRUE(picker->ui("Dec")->isVisible());
    tap(*jump->ui("btnClose"));
    // Called before any time passes, while the closing dialog still exists. The floor and rope
    // counts below prove that this late OK did nothing.
    jump->onOK();  // during the fade: nothing
    advance(0.5);
    EXPECT_FALSE(dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog));
    EXPECT_EQ(save().dungeon.stairCount, 1);
    EXPECT_EQ(held("bag", "dungeonRope"), 2);

    tap(*rowButton(d, ui("jump")));
    advance(0.3);
    // Fetched again, because the first dialog has gone and its pointers with it.
    jump = dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog);
    picker = jump->ui<views::NumUpDown>("FileNode_1");
    picker->setValue(12);
    // The draws are queued in the order the rules make them: first those that settle the room's
    // kind, then its slot from 1 to 6, here 4. The script must be armed before the tap that uses
    // it up.
    ScriptedRandom script;
    dungeon_stage::kindDraws(script, ctr::dungeon::kSeller);
    script.between(1, 6, 4);
    ASSERT_TRUE(script.arm());
    tap(*jump->ui("btnOK"));
    EXPECT_FALSE(dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog)) << "closed at once";
    advance(0.6);
    EXPECT_EQ(textOf(d, "Text_1"), "Floor 12");
    EXPECT_EQ(textOf(d, "txtDeepest"), "37");
    EXPECT_EQ(open(d), std::vector<int>{4}) << "the first floor's stairs stayed behind; one new room";
    EXPECT_EQ(held("bag", "dungeonRope"), 1);
    EXPECT_EQ(save().time.hour, hour) << "the jump takes no time";
    // A rope is left and floor 37 has been reached, so standing on floor 12 is what removes the
    // jump.
    EXPECT_EQ(row(d), std::vector<std::string>{ui("search")}) << "no rope jump off the first floor";
}

// A battle met on arrival starts once the new floor is drawn: the fight opens over floor 12,
// never over the floor the rope was taken from.
TEST_F(DungeonViewTest, AFightMetOnArrivalByRopeOpensOverTheNewFloor) {
    Dungeon& d = floor();
    save().dungeon.deepest = 20;
    give("bag", "dungeonRope");
    tap(*rowButton(d, ui("jump")));
    advance(0.3);
    auto* jump = dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog);
    ASSERT_TRUE(jump);
    jump->ui<views::NumUpDown>("FileNode_1")->setValue(12);
    ScriptedRandom script;
    dungeon_stage::kindDraws(script, ctr::dungeon::kBattle);
    script.between(1, 6, 2);
    script.realBelow(0.5);  // the battle starts at once
    ASSERT_TRUE(script.arm());
    tap(*jump->ui("btnOK"));
    std::string floorUnderTheFight;
    // Steps one frame at a time, for at most a second, to read the title in the first frame that
    // has a fight. A single long advance would show only the final floor and miss a fight that had
    // opened too early.
    for (int frame = 0; frame < 60 && floorUnderTheFight.empty(); ++frame) {
        advance(1.0 / 60);
        if (fightDialog()) floorUnderTheFight = textOf(d, "Text_1");
    }
    ASSERT_TRUE(fightDialog()) << "the arrival's battle";
    EXPECT_EQ(floorUnderTheFight, "Floor 12");
    EXPECT_EQ(save().dungeon.stairCount, 12);
    // Going to floor 12 does not lower the record of 20.
    EXPECT_EQ(textOf(d, "txtDeepest"), "20");
}

TEST_F(DungeonViewTest, TheRopeNeverLeadsToTheFloorThePlayerStandsOnAndTextsInEveryLanguage) {
    Dungeon& d = floor();
    give("bag", "dungeonRope");
    ASSERT_EQ(save().dungeon.deepest, 1);
    EXPECT_EQ(row(d), std::vector<std::string>{ui("search")}) << "no floor below reached: no jump";
    const int roomsBefore = save().dungeon.roomCount;
    // Calls the rules directly, past the missing button, to show that the refusal does not rest on
    // the view alone.
    rooms().useItemStair(1);
    EXPECT_EQ(held("bag", "dungeonRope"), 1) << "the rules refuse a jump to the first floor too";
    EXPECT_EQ(save().dungeon.roomCount, roomsBefore) << "and draw no room for it";

    save().dungeon.deepest = 2;
    // The deepest floor was written straight into the save, which tells nobody; the event makes
    // the view look again.
    event::dispatch(event::onItemChange);
    tap(*rowButton(d, ui("jump")));
    advance(0.3);
    auto* jump = dialog<views::JumpDungeonDialog>(ctr::screens::kJumpDungeonDialog);
    ASSERT_TRUE(jump);
    auto* picker = jump->ui<views::NumUpDown>("FileNode_1");
    // The lowest choice is floor 2 and so is the highest, which is why both step buttons are
    // hidden below.
    EXPECT_EQ(picker->getValue(), 2) << "the only floor below";
    EXPECT_FALSE(picker->ui("Add")->isVisible());
    EXPECT_FALSE(picker->ui("Dec")->isVisible()) << "no step up to the first floor";
    EXPECT_EQ(textOf(*jump, "Desc"), ui("jump_desc"));
    main->closeAllDialog();
    advance(0.5);

    for (const char* language : {"cn", "tn", "en"}) {
        SCOPED_TRACE(language);
        // The setting is written directly, so the event has to follow for the view to change its
        // texts. The expected texts are looked up anew on each pass.
        mdr::data().settings.lang = language;
        event::dispatch(event::onLanguage);
        EXPECT_EQ(textOf(d, "txtDesc"), opening()) << "no room yet: the opening text";
        EXPECT_EQ(textOf(d, "Text_3"), ui("record"));
        // Only the first title is compared: the rope was not spent, so the jump can stand in the
        // row after Search.
        EXPECT_EQ(row(d).front(), ui("search"));
    }
}

}  // namespace
