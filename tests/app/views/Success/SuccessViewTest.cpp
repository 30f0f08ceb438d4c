// The achievement screen in the main scene: which rows a page lists and in what
// order, the counts a row shows, claiming with the stamp and the flight to the
// points bar, the milestone slots at their thresholds, taking a gift, the badges,
// and builds that a tab switch or a rebuild interrupts.

#include <gtest/gtest.h>

#include <set>

#include "app/controllers/remind/Rules.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/scenes/MainScene.h"
#include "app/util/event.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Success/LoadingBar.h"
#include "app/views/Success/RowProgress.h"
#include "app/views/Success/SuccessItem.h"
#include "app/views/Success/SuccessView.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;
constexpr const char* kScreen = "Success.SuccessView";

// Fixture for the achievement screen. The helpers read state back through node names and rows, so
// a test can change the save, open or tap, let frames pass with advance(), and compare what is
// shown with what the model holds.
class SuccessViewTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        continueStoredGame();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can take the main
        // scene and its buttons for granted.
        ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    }
    // Completes and claims in order (each claim may open the next of a chain).
    static void claim(std::initializer_list<const char*> keys) {
        // Completing comes first because claim() is expected to succeed only on a completed key.
        // The assertion returns from this helper alone, so the calling test carries on and reports
        // its own failures as well.
        for (const char* key : keys) {
            achievement::complete(mdl::current(), key);
            ASSERT_TRUE(achievement::claim(mdl::current(), key)) << key;
        }
    }
    // Opens the screen through its button in the scene. It throws instead of asserting because
    // gtest's fatal assertions need a void function, and this one returns a reference. The second
    // of frames at the end lets the rows that arrive one per frame finish, so callers see a filled
    // list.
    views::SuccessView& open() {
        tap(*util::getScene()->ui("btnAchievement"));
        auto* view = dialog<views::SuccessView>(kScreen);
        if (!view) throw std::logic_error("no achievement screen");
        advance(1);
        return *view;
    }
    // Keys of the listed rows from top to bottom. The cast skips list items that are not
    // achievement rows.
    static std::vector<std::string> rows(views::SuccessView& view) {
        std::vector<std::string> keys;
        for (const auto& node : view.ui<engine::ui::ListView>("List")->items())
            if (auto* row = dynamic_cast<views::SuccessItem*>(node.get())) keys.push_back(row->key());
        return keys;
    }
    // Answers null when the key is not on the page now shown. The pointer is borrowed from the
    // list, which keeps ownership of the row.
    static views::SuccessItem* row(views::SuccessView& view, const std::string& key) {
        for (const auto& node : view.ui<engine::ui::ListView>("List")->items())
            if (auto* r = dynamic_cast<views::SuccessItem*>(node.get()); r && r->key() == key) return r;
        return nullptr;
    }
    static std::string label(mvc::View& view, const char* name) {
        auto* l = view.ui<engine::ui::Label>(name);
        return l ? l->string() : "<none>";
    }
    // The state of a gift slot is read from the name of the timeline range its animation is on:
    // "idle" below the threshold, "flash" when the gift can be taken, "complete" once it has been.
    static std::string slotState(views::SuccessView& view, const char* slot) {
        return view.ui<views::BagItem>(slot)->getResourceUI()->animation()->currentRange();
    }
    static double barPercent(views::SuccessView& view) {
        return view.ui<views::LoadingBar>("LoadingBar_1")->percent();
    }
    // The design tables with one row's points changed.
    static void setPoints(const std::string& key, double points) {
        // Works on a copy of the registry and installs that, so a registry held elsewhere keeps
        // its values. The installed copy stays in force after this call, and the caller has to put
        // the earlier tables back. The key must exist, since the result of find() is dereferenced.
        auto tables = std::make_shared<staticData::Registry>(staticData::get());
        auto row = *tables->achievement.find(key);
        row.point = points;
        tables->achievement.add(key, row);
        staticData::install(tables);
    }
};

// Sets up one row of each kind: kill1 is claimed, kill_thief is completed but unclaimed, and
// kill100 is in progress. kill1000 is completed too, but stays off the list because the steps
// before it in its chain have not been claimed.
TEST_F(SuccessViewTest, APageListsClaimableThenClaimedThenInProgressOneRowAFrame) {
    claim({"kill1"});
    achievement::complete(mdl::current(), "kill_thief");
    achievement::complete(mdl::current(), "kill1000");  // its chain is not open yet
    // Tapped directly instead of through open(), which would let a second pass and hide that only
    // one row exists at first.
    tap(*util::getScene()->ui("btnAchievement"));
    auto* view = dialog<views::SuccessView>(kScreen);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(rows(*view).size(), 1u) << "the first row at once, the others a frame apart";
    advance(1);
    const auto keys = rows(*view);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "kill_thief");
    EXPECT_EQ(keys[1], "kill1");
    EXPECT_EQ(keys[2], "kill100") << "opened by the claim of kill1";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "kill1000"), 0);
    for (const auto& key : keys)
        EXPECT_EQ(staticData::get().achievement.find(key)->page.value_or(0), 1) << key;
    EXPECT_TRUE(row(*view, "kill1")->ui("complete")->isVisible());
    EXPECT_EQ(label(*row(*view, "kill1"), "Time"), "") << "a claimed row shows no numbers";
}

TEST_F(SuccessViewTest, RowsCountTheirCountersAndTheAllRowsCountTheGame) {
    achievement::updateProgress(mdl::current(), "kill", 120);
    achievement::updateProgress(mdl::current(), "melee", 3);
    struct Case {
        const char* key;
        bool isclear;
        double count, target;
    };
    const auto& places = staticData::get().place;
    const Case cases[] = {
        {"kill100", false, 120, 100},  // shown unchanged above the target
        {"melee100", false, 3, 100},   // its weapon type's counter
        {"shoot1", false, 0, 1},       // a counter never raised
        {"bigBoxmax", false, 0, 1},    // one-shot before completion
        {"bigBoxmax", true, 1, 1},     // and once completed
        {"scienceall", false, 0, double(staticData::get().science.size())},
        {"placeall", false, double(mdl::getPlaceValidList(mdl::current(), places).size()),
         double(places.size())},
    };
    for (const Case& c : cases) {
        const auto p = views::rowProgress(mdl::current(), c.key, c.isclear);
        EXPECT_EQ(p.count, c.count) << c.key;
        EXPECT_EQ(p.target, c.target) << c.key;
    }
    // The forest gets a list that is present but empty, and that makes it count as one emptied
    // place: thingsall goes to 1. The target depends on the design tables, so it is only checked
    // to be above zero.
    mdl::current().place.places["forest"].things = staticData::RequireList{};
    const auto emptied = views::rowProgress(mdl::current(), "thingsall", false);
    EXPECT_EQ(emptied.count, 1);
    EXPECT_GT(emptied.target, 0);
}

// Follows one claim through time. The model, the button and the stamp change within the tap, while
// the bar waits for the flight: still 0 after 0.3 s, moved by 0.8 s.
TEST_F(SuccessViewTest, AClaimStampsAtOnceAndTheBarMovesWhenTheSparksLand) {
    achievement::complete(mdl::current(), "kill1");
    auto& view = open();
    auto* item = row(view, "kill1");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ui("GetBtn")->isVisible());
    int reminds = 0;
    auto listener = event::addEvent(event::onRemindChange, [&](engine::EventCustom&) { ++reminds; });
    tap(*item->ui("GetBtn"));
    // Removed straight after the tap, so the count covers only what the claim itself dispatched.
    // The listener also refers to a local variable and must not outlive this test.
    event::remove(listener);
    EXPECT_TRUE(achievement::isClaimed(mdl::current(), "kill1"));
    EXPECT_FALSE(item->ui("GetBtn")->isVisible());
    EXPECT_TRUE(item->ui("complete")->isVisible());
    EXPECT_EQ(reminds, 1);
    EXPECT_EQ(barPercent(view), 0) << "not before the sparks arrive";
    advance(0.3);
    EXPECT_EQ(barPercent(view), 0);
    advance(0.5);
    // kill1 brings 15 points and the bar is full at 300, so 15 / 300 * 100 gives 5 percent.
    EXPECT_NEAR(barPercent(view), 15.0 / 300 * 100, 0.01);
    advance(1);
    EXPECT_TRUE(viewsIn("DialogTop").size() >= 1);

    // An in-progress row's button takes no tap.
    auto* pending = row(view, "kill_thief");
    ASSERT_NE(pending, nullptr);
    tap(*pending->ui("GetBtn"));
    EXPECT_FALSE(achievement::isClaimed(mdl::current(), "kill_thief"));
}

TEST_F(SuccessViewTest, SlotsBecomeReadyAtTheirThresholdsAndTheBarIsFullAbove300) {
    struct Case {
        double points;
        const char* left;
        const char* middle;
        const char* right;
        double bar;
    };
    // The bar shows points / 300 as a percentage: 74 points give 24.67, one point more gives 25
    // and readies the left slot, 180 gives 60 with two slots ready. At 350 the bar stays at 100
    // instead of going to 116.67.
    const Case cases[] = {
        {74, "idle", "idle", "idle", 74.0 / 3}, {75, "flash", "idle", "idle", 25},
        {180, "flash", "flash", "idle", 60},    {300, "flash", "flash", "flash", 100},
        {350, "flash", "flash", "flash", 100},
    };
    const auto original = std::make_shared<staticData::Registry>(staticData::get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Every pass starts from the unchanged tables and with no claims recorded, so kill1 can be
        // completed and claimed again and its points are the only ones in the sum.
        staticData::install(original);
        mdl::current().achievement.click.clear();
        setPoints("kill1", c.points);
        claim({"kill1"});
        auto& view = open();
        EXPECT_EQ(slotState(view, "FileNode_1"), c.left);
        EXPECT_EQ(slotState(view, "FileNode_1_0"), c.middle);
        EXPECT_EQ(slotState(view, "FileNode_1_1"), c.right);
        EXPECT_NEAR(barPercent(view), c.bar, 0.01);
        // The screen is closed so that the next pass opens it anew and builds its slots and bar
        // from the new points.
        tap(*view.ui("btnClose"));
    }
    // The tables are installed globally, so the edited points would otherwise reach the tests that
    // run after this one.
    staticData::install(original);
}

TEST_F(SuccessViewTest, AReadyGiftIsTakenIntoTheBagAndTheSlotShowsItTaken) {
    // Together these claims are worth enough points for the left slot, which the assertion on
    // "flash" confirms before the gift is tapped.
    claim({"kill1", "kill_thief", "kill_darkSoul", "kill_robberHead", "kill_spiderHead"});
    auto& view = open();
    ASSERT_EQ(slotState(view, "FileNode_1"), "flash");
    tap(*view.ui<views::BagItem>("FileNode_1")->ui("Panel_1"));
    auto* popup = dialog<views::ItemInformation>("Dialog.ItemInformation");
    ASSERT_NE(popup, nullptr);
    advance(kFade);
    // Taking the gift is called on the popup once its fade is over. The milestone is then recorded
    // as claimed under its own key, in the same way as a row, and the slot changes while the
    // screen stays open.
    popup->onGetItem();
    advance(kFade);
    EXPECT_TRUE(achievement::isClaimed(mdl::current(), "milestone1_75"));
    EXPECT_TRUE(mdl::getItem(mdl::current(), "bag", "hpPotion").has_value());
    EXPECT_EQ(slotState(view, "FileNode_1"), "complete");
}

TEST_F(SuccessViewTest, TabsShowTheirPagesBadgesCountAndQuickSwitchesLeaveEachRowOnce) {
    // The badges get their numbers from these rules, which the other tests here do without.
    ctr::remind::installRules<views::Remind>(views::setRemindRule);
    achievement::complete(mdl::current(), "kill1");
    achievement::complete(mdl::current(), "building1");
    achievement::complete(mdl::current(), "weapon1");
    auto& view = open();
    const auto& badges = view.ui<views::GroupButton>("TabList")->badges();
    ASSERT_EQ(badges.size(), 4u);
    // Badges are indexed from 0 while pages count from 1, so badge 1 belongs to page 2. A hidden
    // badge reads as empty, whatever text its label still holds.
    auto badgeText = [&](int tab) {
        return badges[tab]->isVisible() ? badges[tab]->ui<engine::ui::Label>("Text_1")->string() : "";
    };
    EXPECT_EQ(badgeText(0), "1");
    EXPECT_EQ(badgeText(1), "2");
    EXPECT_EQ(badgeText(2), "");
    tap(*row(view, "kill1")->ui("GetBtn"));
    EXPECT_EQ(badgeText(0), "") << "a claim counts at once";
    // Five switches and a rebuild follow each other without a frame between them, so each build is
    // cut off by the next. Rows from an abandoned build would show up as duplicates or as keys of
    // another page.
    for (int tab : {2, 3, 4, 1, 2}) view.onTabListIndex(tab);
    event::dispatch(event::onBuildData);
    advance(2);
    EXPECT_EQ(view.page(), 2);
    auto keys = rows(view);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "building1");
    // Sorting a copy brings equal keys together, so adjacent_find reaches the end only if no key
    // occurs twice. The order on screen was checked before this.
    auto sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each row once";
    for (const auto& key : keys)
        EXPECT_EQ(staticData::get().achievement.find(key)->page.value_or(0), 2) << key;
    // With -1 the count spans the pages: building1 and weapon1 are left, as kill1 has been
    // claimed.
    EXPECT_EQ(achievement::claimableCount(mdl::current(), -1), 2);

    for (const char* code : {"en", "tn", "cn"}) {
        mdr::setLanguage(code);
        EXPECT_EQ(label(view, "first"), "25%") << code;
        EXPECT_EQ(label(view, "third"), "100%") << code;
    }
}

// Nodes and timeline ranges are looked up by name at run time, so a renamed one in a layout would
// compile and fail only when used. The views are created without being opened as dialogs.
TEST_F(SuccessViewTest, AddressedNodesAndRangesExist) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {kScreen,
         {"BG", "FileNode_3", "Text_13", "btnClose", "TabList", "List", "complete", "LoadingBar_1", "first",
          "second", "third", "FileNode_1", "FileNode_1_0", "FileNode_1_1", "Text_14"}},
        {"Success.SuccessItem",
         {"Image_1", "Name", "Desc", "Time", "text1", "MaxTime", "GetBtn", "complete"}},
        {"Success.LoadingBar",
         {"Image_5", "LoadingBar_1", "Image_6", "Image_7", "Image_7_0", "Sprite_1", "Particle_1"}},
        {"Success.GetEffect", {"Fly"}},
    };
    for (const auto& [screen, names] : cases) {
        auto view = app->createView(screen);
        for (const auto& name : names) EXPECT_NE(view->ui(name), nullptr) << screen << ": " << name;
    }
    EXPECT_NE(app->createView("Success.LoadingBar")->getResourceUI()->animation()->range("effect"), nullptr);
    EXPECT_NE(app->createView("Success.GetEffect")->getResourceUI()->animation()->range("show"), nullptr);
}

}  // namespace
