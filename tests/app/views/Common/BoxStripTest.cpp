// The box strip: pages of three cells with blanks, arrows by page, the give
// handshake (the strip in front answers and stops the ask, then takes the
// goods) and the register emptied when the strip leaves.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "CustomNodes/TableView.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Common/ItemGetList.h"

using engine::director;

namespace {

mdl::ItemStack stack(std::string key, double amount) {
    mdl::ItemStack s;
    s.key = std::move(key);
    s.amount = amount;
    return s;
}

// A stand-in for the bag's item cell: records what the strip set.
class FakeCell : public mvc::LayoutBase, public views::BoxCell {
public:
    // The box name and position are joined, so one string tells both which box and which place a
    // cell was given, as in "register:1".
    void setPos(const std::string& box, int pos) override { shown = box + ":" + std::to_string(pos); }
    void setNull() override { shown = "blank"; }
    void setMoveEnable(bool enable) override { movable = enable; }
    std::string shown;
    // Starts true, so a false seen later can only have come from the strip calling setMoveEnable.
    bool movable = true;

protected:
    void onCreate() override { setContentSize({185, 185}); }
};

class BoxStripTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        mdl::install(std::make_shared<mdl::GameSave>());
        mdl::current().box["register"].size = 100;
        mdl::current().box["bag"].size = 20;
        // CommonStage lists test.views ahead of app.views, so a strip that asks for Bag.BagItem
        // gets FakeCell in place of the real cell.
        start([](mvc::ViewRegistry& screens) { screens.add<FakeCell>("test.views.Bag.BagItem"); });
    }
    void TearDown() override {
        mdl::install(nullptr);
        CommonStage::TearDown();
    }
    // Appends to what the box already holds, and the keys restart at item0 on each call. A test
    // that needs an exact number of stacks has to clear the box first.
    void fill(const std::string& box, int stacks) {
        for (int i = 0; i < stacks; ++i)
            mdl::current().box[box].things.push_back(stack("item" + std::to_string(i), 1));
    }
    std::shared_ptr<views::ItemGetList> strip() {
        auto view = app->createViewAs<views::ItemGetList>("Common.ItemGetList");
        sceneView->addChild(view->nodePtr());
        return view;
    }
    static customNodes::TablePages& pages(views::ItemGetList& s) {
        return *dynamic_cast<customNodes::TablePages*>(s.ui("box"));
    }
    // One entry per cell in page order, blanks included, so the size is pages times three. The
    // reference cast throws if a cell is not a FakeCell, which would mean the screen registered in
    // SetUp was not the one used.
    static std::vector<std::string> cells(views::ItemGetList& s) {
        std::vector<std::string> out;
        for (const auto& item : pages(s).items()) out.push_back(dynamic_cast<FakeCell&>(*item).shown);
        return out;
    }
    // Two characters, left arrow then right, with a dash for a hidden one: "-R" is a first page
    // with more to come.
    static std::string arrows(views::ItemGetList& s) {
        return std::string(s.ui("btnL")->isVisible() ? "L" : "-") + (s.ui("btnR")->isVisible() ? "R" : "-");
    }
    // Asks the takers as a bag cell does; answers what the front-most one said (none: unanswered).
    static std::optional<bool> ask() {
        // Left empty when nobody calls back, so a refusal (false) and silence (no value) stay
        // distinct.
        std::optional<bool> answer;
        // The callback writes to a local variable and the result is read straight after, so this
        // works only because listeners answer before dispatch returns.
        event::dispatch(event::onCheckGive,
                        views::GiveAnswer([&](bool can, std::optional<std::string>) { answer = can; }));
        return answer;
    }
};

TEST_F(BoxStripTest, PagesOfThreeWithBlanksAndArrowsByPage) {
    struct Case {
        int stacks;
        size_t cells;
        size_t pageCount;
        std::string arrows;
    };
    // Stacks are rounded up to full pages of three: 4 stacks need 2 pages, hence 6 cells and a
    // right arrow. An empty box still gets one page, made of 3 blanks.
    for (Case c : {Case{0, 3, 1, "--"}, Case{3, 3, 1, "--"}, Case{4, 6, 2, "-R"}}) {
        mdl::current().box["register"].things.clear();
        fill("register", c.stacks);
        auto s = strip();
        EXPECT_EQ(cells(*s).size(), c.cells) << c.stacks;
        EXPECT_EQ(pages(*s).pageCount(), c.pageCount) << c.stacks;
        EXPECT_EQ(arrows(*s), c.arrows) << c.stacks;
        // Each round's strip is taken off, so that the next round starts with no earlier strip on
        // the scene.
        s->removeFromParent();
    }
    mdl::current().box["register"].things.clear();
    fill("register", 4);
    auto s = strip();
    EXPECT_EQ(cells(*s), (std::vector<std::string>{"register:1", "register:2", "register:3", "register:4",
                                                   "blank", "blank"}));
    tap(*s->ui("btnR"));
    // A full second of frames lets the page turn finish before the index and the arrows are read.
    director().stepFrames(60);
    EXPECT_EQ(pages(*s).currentPageIndex(), 1);
    EXPECT_EQ(arrows(*s), "L-");
}

TEST_F(BoxStripTest, RebuildKeepsThePageShown) {
    fill("register", 5);
    auto s = strip();
    pages(*s).setCurrentPageIndex(1);
    // Going from 5 stacks to 4 still needs two pages, so page index 1 stays valid. Dropping to 3
    // would remove the very page this test wants kept.
    mdl::current().box["register"].things.pop_back();
    // The stack was taken out of the data directly, so the change has to be announced by hand for
    // the strip to rebuild.
    event::dispatch(event::onItemChange);
    EXPECT_EQ(cells(*s).size(), 6u);
    EXPECT_EQ(pages(*s).currentPageIndex(), 1);
    EXPECT_EQ(arrows(*s), "L-");
}

TEST_F(BoxStripTest, FrontStripAnswersAndStopsTheAskThenTakesTheGoods) {
    int behind = 0;
    // Stands for a taker behind the strip. It never calls the answer back, it only counts, so any
    // ask that slips past the strip shows up in the count.
    auto fixed = event::addEvent(event::onCheckGive, [&](engine::EventCustom&, const auto&) { ++behind; });
    auto s = strip();
    EXPECT_EQ(ask(), std::optional<bool>(true));
    s->setVisible(false);
    EXPECT_EQ(ask(), std::optional<bool>(false)) << "a hidden strip refuses";
    s->setVisible(true);
    s->setGiveEnable(false);
    EXPECT_EQ(ask(), std::optional<bool>(false));
    EXPECT_EQ(behind, 0) << "the ask is stopped at the strip, also when it refuses";
    // The listener captures a local variable by reference, so it is taken out before the test goes
    // on to other events and ends.
    event::remove(fixed);

    mdl::current().box["bag"].things.push_back(stack("stone", 5));
    event::dispatch(event::onGiveItem, 1);
    EXPECT_TRUE(mdl::current().box["register"].things.empty()) << "give switched off";

    s->setGiveEnable(true);
    // With a give number of 1, one of the five stones moves: the register gets a stack of 1 and
    // the bag keeps 4.
    s->setGiveNum(1);
    event::dispatch(event::onGiveItem, 1);
    // An assertion that stops the test, since the next lines index the first stack.
    ASSERT_EQ(mdl::current().box["register"].things.size(), 1u);
    EXPECT_EQ(mdl::current().box["register"].things[0].amount, 1);
    EXPECT_EQ(mdl::current().box["bag"].things[0].amount, 4);
    EXPECT_EQ(cells(*s)[0], "register:1") << "the move's onItemChange rebuilt the strip";
}

TEST_F(BoxStripTest, GetSwitchReachesShownCellsAndRegisterIsDroppedOnLeaving) {
    fill("register", 2);
    fill("rewardBox_buy", 1);
    auto s = strip();
    // Called after the cells were built, so the switch has to reach existing cells and not only
    // those made later. Two stacks make three cells, and the blank third one is skipped below.
    s->setGetEnable(false);
    for (const auto& item : pages(*s).items())
        if (dynamic_cast<FakeCell&>(*item).shown != "blank") {
            EXPECT_FALSE(dynamic_cast<FakeCell&>(*item).movable);
        }

    auto other = strip();
    // Moves the second strip off the register, so its leaving must touch neither its own box nor
    // the register that the first strip still shows.
    other->setBox("rewardBox_buy");
    other->removeFromParent();
    EXPECT_EQ(mdl::current().box["rewardBox_buy"].things.size(), 1u) << "another box is left as it was";
    EXPECT_EQ(mdl::current().box["register"].things.size(), 2u);
    // This strip still shows the register, so its leaving is what empties the box.
    s->removeFromParent();
    EXPECT_TRUE(mdl::current().box["register"].things.empty()) << "goods left in the tray are dropped";
}

}  // namespace
