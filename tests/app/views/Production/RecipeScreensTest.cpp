// The recipe screens: the tool table's rows one per frame in display order, a
// fill that a tab change, a rebuild or closing ends, tab badges and seen marks,
// the stand and the rack listing at once, and rows that follow the bag.

#include "ProductionStage.h"
#include "app/controllers/remind/RecipeMarks.h"
#include "app/util/EventIds.h"
#include "app/views/Alchemy/AlchemyView.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Dialog/CompleteDialog.h"
#include "app/views/Magic/MagicView.h"
#include "app/views/Make/MakeView.h"
#include "app/views/Make/RecipeItem.h"

namespace {

using ctr::remind::Kind;
using views::RecipeItem;
using views::RecipeTable;

class RecipeScreensTest : public production_test::ProductionStage {
protected:
    // Unlike the stage's open, this runs no frame after showing the screen, so a test can tell the
    // rows there at once from those that come later. Gives null when the screen is not a V.
    template <class V>
    V* show(const std::string& screen) {
        return dynamic_cast<V*>(scene->showDialog(screen).get());
    }
    // Reads the rows in list order; a missing List node gives an empty result rather than a crash,
    // and items of another type are skipped.
    static std::vector<std::string> keys(mvc::View& view) {
        std::vector<std::string> out;
        for (RecipeItem* row : rows<RecipeItem>(view, "List")) out.push_back(row->key());
        return out;
    }
    // The expected keys come from the game state as it is at the call, so whatever decides the
    // listing must be set up before it.
    static std::vector<std::string> listed(RecipeTable table, int tab) {
        return views::listedKeys(views::recipeFamily(table), game(), tab);
    }
    // Tabs count from 1 and badges from 0: tab 1 reads badge 0. A tab outside the row throws from
    // at().
    static views::Remind& tabBadge(mvc::View& view, int tab) {
        return *view.ui<views::GroupButton>("TabList")->badges().at(tab - 1);
    }
};

TEST_F(RecipeScreensTest, ToolTableRowsArriveOnePerFrameAndOneFillAtATime) {
    learn("tool");
    learn("meterial");
    const std::vector<std::string> tab1{"hoe",          "shovel", "axe",   "pickaxe", "torch",
                                        "durabletorch", "rope",   "paper", "part"};
    const std::vector<std::string> tab2{"stick", "knife", "shortSword"};

    auto* view = show<views::MakeView>(views::MakeView::kScreen);
    EXPECT_EQ(view->ui<views::GroupButton>("TabList")->curIndex(), 1);
    EXPECT_EQ(keys(*view), std::vector<std::string>{tab1[0]}) << "the first row at once";
    frames();
    EXPECT_EQ(keys(*view).size(), 2u) << "then one a frame";
    // Two rows are in by now, so 14 more frames (9 + 5) are ample for the other seven.
    frames(static_cast<int>(tab1.size()) + 5);
    EXPECT_EQ(keys(*view), tab1) << "all of them, in display order";
    EXPECT_FALSE(view->filling());

    struct Case {
        const char* name;
        std::function<void()> interrupt;
        std::vector<std::string> after;
    };
    // Each case interrupts a half-done fill of tab 1 and names the rows that must stand at the
    // end: the other tab's, or tab 1's own built again from the start.
    const std::vector<Case> cases{
        {"a tab change", [&] { view->onTabListIndex(2); }, tab2},
        {"a rebuild", [] { event::dispatch(event::onBuildData); }, tab1},
    };
    for (const Case& c : cases) {
        // Going by way of tab 3 makes the choice of tab 1 a real change, whichever tab the case
        // before left open.
        view->onTabListIndex(3);
        view->onTabListIndex(1);
        frames(2);
        // After two frames about three of nine rows are in. Were the fill over already, the
        // interruption below would prove nothing.
        ASSERT_TRUE(view->filling()) << c.name;
        c.interrupt();
        EXPECT_EQ(keys(*view).size(), 1u) << c.name << ": the new fill's first row at once";
        // Far more frames than either tab has rows, so a leftover of the old fill would have time
        // to show up as a doubled or foreign row.
        frames(60);
        EXPECT_EQ(keys(*view), c.after) << c.name << ": each row once, of the new fill only";
    }

    // Holds the view past closeAllDialog; without this pointer the reads through view after the
    // close could touch a destroyed screen.
    engine::Node::Ptr kept = view->nodePtr();
    view->onTabListIndex(3);
    view->onTabListIndex(1);
    frames();
    const std::size_t before = keys(*view).size();
    ASSERT_TRUE(view->filling());
    scene->closeAllDialog();
    frames(60);
    EXPECT_EQ(keys(*view).size(), before) << "a closed screen gets no more rows";
}

TEST_F(RecipeScreensTest, TabBadgesAndSeenMarks) {
    learn("tool");
    // The counts are taken before the screen opens, because showing and leaving tabs lowers them.
    const int tab1 = ctr::remind::page(Kind::Make, 1);
    const int tab2 = ctr::remind::page(Kind::Make, 2);
    const int tab3 = ctr::remind::page(Kind::Make, 3);
    ASSERT_GT(tab1, 0);
    // Tab 2 needs at least two unseen recipes: the tap below takes one away, and one must be left
    // for the closing to clear.
    ASSERT_GT(tab2, 1);
    auto* view = show<views::MakeView>(views::MakeView::kScreen);
    frames(40);
    EXPECT_TRUE(tabBadge(*view, 1).isVisible());
    EXPECT_EQ(text(tabBadge(*view, 1), "Text_1"), std::to_string(tab1)) << "kept while the player stays";

    view->onTabListIndex(2);
    frames(40);
    EXPECT_FALSE(tabBadge(*view, 1).isVisible()) << "the tab left is seen";
    EXPECT_EQ(ctr::remind::page(Kind::Make, 1), 0);
    EXPECT_EQ(text(tabBadge(*view, 2), "Text_1"), std::to_string(tab2));

    RecipeItem* row = rows<RecipeItem>(*view, "List").front();
    EXPECT_TRUE(row->ui("Info")->isVisible());
    // The tap marks this one recipe as seen: its own mark goes and the tab's badge drops by
    // exactly one, while the rest of the tab stays unseen.
    tap(*row->ui("Btn"));
    frames(15);
    EXPECT_NE(dialog<views::CompleteDialog>(views::CompleteDialog::kScreen), nullptr)
        << "a tap opens the confirm";
    EXPECT_FALSE(row->ui("Info")->isVisible());
    EXPECT_EQ(text(tabBadge(*view, 2), "Text_1"), std::to_string(tab2 - 1));

    // The selected tab again marks nothing; closing marks the tab shown only.
    view->onTabListIndex(2);
    EXPECT_EQ(ctr::remind::page(Kind::Make, 2), tab2 - 1);
    scene->closeAllDialog();
    frames(15);
    EXPECT_EQ(ctr::remind::page(Kind::Make, 2), 0);
    EXPECT_EQ(ctr::remind::page(Kind::Make, 3), tab3);
}

TEST_F(RecipeScreensTest, StandAndRackListAtOnceAndTheirRowsKeepTheirLookUntilARebuild) {
    learn("magicWeapon");
    learn("magicEquip");
    game().building["magicTable"].own = true;
    const std::vector<std::string> stand = listed(RecipeTable::Magic, 1);
    auto* magic = show<views::MagicView>(views::MagicView::kScreen);
    // No frame has run since the screen was shown, so these rows cannot have come one by one.
    EXPECT_EQ(keys(*magic), stand) << "every row of the tab at once";
    scene->closeAllDialog();
    frames(15);

    const std::vector<std::string> rack = listed(RecipeTable::Alchemy, 1);
    ASSERT_FALSE(rack.empty());
    auto* herbs = show<views::AlchemyView>(views::AlchemyView::kScreen);
    EXPECT_EQ(keys(*herbs), rack);
    EXPECT_EQ(herbs->ui("TabList"), nullptr) << "one list without tabs";
    RecipeItem* first = rows<RecipeItem>(*herbs, "List").front();
    emptyHome();
    event::dispatch(event::onItemChange);
    // Read after the bag was emptied and announced. The row is compared with itself, so the test
    // holds whether it opened bright or dim.
    const bool lookBefore = bright(*first);
    for (const auto& need : views::recipeNeeds(RecipeTable::Alchemy, first->key()))
        put("bag", need.key, need.amount);
    event::dispatch(event::onItemChange);
    EXPECT_EQ(bright(*first), lookBefore) << "the rack's rows keep their look until a rebuild";
    event::dispatch(event::onBuildData);
    // The row is fetched from the list again, since the rebuild may have replaced the one first
    // points to.
    EXPECT_TRUE(bright(*rows<RecipeItem>(*herbs, "List").front()));
    scene->closeAllDialog();
    frames(15);
    EXPECT_EQ(ctr::remind::page(Kind::Alchemy, -1), 0) << "closing the rack marks every recipe";

    auto* tools = show<views::MakeView>(views::MakeView::kScreen);
    RecipeItem* tool = rows<RecipeItem>(*tools, "List").front();
    emptyHome();
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(bright(*tool));
    // The needs go into the bin while the bag stays empty, so only the bin's stock can brighten
    // the row.
    for (const auto& need : views::recipeNeeds(RecipeTable::Make, tool->key()))
        put("bigBox", need.key, need.amount);
    event::dispatch(event::onItemChange);
    EXPECT_TRUE(bright(*tool)) << "the tool table's rows follow the bag, the bin included";
}

}  // namespace
