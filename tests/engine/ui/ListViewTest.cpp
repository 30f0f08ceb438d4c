// List views: items stacked with the gap from the top (or the left), aligned
// across by the gravity, laid out again on every change.

#include <gtest/gtest.h>

#include "UiStage.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::ui::ListView;
using engine::ui::Panel;

// Tests start from an empty column, 400 wide and 500 high with a gap of 10, and the expected
// positions are worked out from these numbers.
class ListViewTest : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        list = place(scene, ListView::create(), {0, 0, 400, 500});
        list->setItemsMargin(10);
    }
    // The name lets names() show the order of the items. The anchor is left alone, so the
    // positions expected for these items are their bottom left corners.
    static Node::Ptr item(const std::string& name, Size s) {
        auto n = Panel::create();
        n->setName(name);
        n->setContentSize(s);
        return n;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& i : list->items()) out.push_back(i->name());
        return out;
    }

    ListView::Ptr list;
};

TEST_F(ListViewTest, ColumnRunsDownFromTheTopWithTheGap) {
    list->pushBackCustomItem(item("a", {100, 100}));
    list->pushBackCustomItem(item("b", {200, 50}));
    // The y axis points up, so the first item hangs from 500: 500 - 100 = 400. The next one leaves
    // the gap and its own height: 400 - 10 - 50 = 340.
    EXPECT_EQ(list->item(0)->position(), (Vec2{0, 400}));
    EXPECT_EQ(list->item(1)->position(), (Vec2{0, 340}));
    EXPECT_EQ(list->innerContainerSize(), (Size{400, 500})) << "never smaller than the view";

    list->insertCustomItem(item("c", {100, 30}), 1);
    list->insertCustomItem(item("d", {100, 30}), 99);  // past the end: appended
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c", "b", "d"}));
    // The insertion pushes later items down: c is at 400 - 10 - 30 = 360 and b moves from 340 to
    // 360 - 10 - 50 = 300.
    EXPECT_EQ(list->item(1)->position(), (Vec2{0, 360}));
    EXPECT_EQ(list->item(2)->position(), (Vec2{0, 300}));

    list->removeItem(0);
    list->removeItem(7);  // nothing there
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "b", "d"}));
    // With a gone, c is the first item and hangs from the top: 500 - 30 = 470.
    EXPECT_EQ(list->item(0)->position(), (Vec2{0, 470}));
    list->removeLastItem();
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list->index(list->item(1).get()), 1);
    list->removeAllItems();
    EXPECT_TRUE(list->items().empty());
    // Items are children of the inner container, so emptying the list has to detach them there as
    // well.
    EXPECT_EQ(list->innerContainer()->childCount(), 0u);
}

TEST_F(ListViewTest, GravityAlignsItemsAcrossWhateverTheirAnchor) {
    auto a = item("a", {100, 100});
    a->setAnchorPoint({0.5f, 0.5f});
    list->pushBackCustomItem(a);
    struct Case {
        ListView::Gravity g;
        float x;
    };
    // A position is where the anchor sits, here the centre of a 100 by 100 item. Left therefore
    // gives 50, Right 400 - 50 = 350, and y stays 500 - 50 = 450.
    for (auto [g, x] : {Case{ListView::Gravity::Left, 50}, Case{ListView::Gravity::Right, 350},
                        Case{ListView::Gravity::CenterHorizontal, 200}}) {
        list->setGravity(g);
        EXPECT_EQ(a->position(), (Vec2{x, 450}));
    }

    // In a row the gravity acts on y instead. Item a covers x 0 to 100, so b starts at 110. With b
    // 60 high, Top gives 500 - 60 = 440 and the centre (500 - 60) / 2 = 220.
    list->setDirection(ListView::Direction::Horizontal);
    list->pushBackCustomItem(item("b", {80, 60}));
    for (auto [g, y] : {Case{ListView::Gravity::Top, 440}, Case{ListView::Gravity::Bottom, 0},
                        Case{ListView::Gravity::CenterVertical, 220}}) {
        list->setGravity(g);
        EXPECT_EQ(list->item(1)->position(), (Vec2{110, y}));
    }
    EXPECT_EQ(a->position().x, 50) << "a row runs right from the left edge";
}

TEST_F(ListViewTest, LongColumnGrowsTheContainerAndRelayoutFollowsItemSizes) {
    std::vector<Node::Ptr> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(item("r" + std::to_string(i), {400, 100}));
        list->pushBackCustomItem(rows.back());
    }
    // Six rows and five gaps make 6 x 100 + 5 x 10 = 650. Showing the top of that in a view 500
    // high puts the container at 500 - 650 = -150.
    EXPECT_EQ(list->innerContainerSize(), (Size{400, 650}));
    EXPECT_EQ(list->innerContainerPosition(), (Vec2{0, -150})) << "shows the top";
    EXPECT_EQ(rows[0]->position(), (Vec2{0, 550}));

    // The row grows by 100 and so does the container, to 750. Row 0 now sits at 750 - 200 = 550
    // and row 1 at 550 - 10 - 100 = 440.
    rows[0]->setContentSize({400, 200});
    list->relayout();
    EXPECT_EQ(list->innerContainerSize(), (Size{400, 750}));
    EXPECT_EQ(rows[1]->position(), (Vec2{0, 440}));

    rows[1]->removeFromParent();  // taken out behind the list's back
    // The list keeps its own sequence of items beside the container's children; relayout drops an
    // item that is no longer in the container.
    list->relayout();
    EXPECT_EQ(list->items().size(), 5u);
}

TEST_F(ListViewTest, ScrollToTheEndAnimatesAndJumpIsImmediate) {
    for (int i = 0; i < 10; ++i) list->pushBackCustomItem(item("r", {400, 100}));  // 1090 high
    list->scrollToBottom(0.2f);
    // At 60 frames a second the 0.2 s scroll lasts 12 frames, so 6 are half of it. The scroll runs
    // from 500 - 1090 = -590 at the top to 0 at the bottom, which leaves a quarter of 590 to go.
    engine::director().stepFrames(6);
    // Half the time on an easing that slows down: three quarters of the way.
    EXPECT_NEAR(list->innerContainerPosition().y, -590 * 0.25f, 0.5f);
    engine::director().stepFrames(12);
    EXPECT_EQ(list->innerContainerPosition().y, 0);
    EXPECT_FALSE(list->isAutoScrolling());

    list->jumpToTop();
    EXPECT_EQ(list->innerContainerPosition().y, -590);
    list->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(list->innerContainerPosition().y, -295);
    EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 50);
}

TEST_F(ListViewTest, CloneKeepsItemsInTheirOrder) {
    list->pushBackCustomItem(item("a", {100, 100}));
    list->pushBackCustomItem(item("b", {100, 100}));
    // Inserting at the front makes the item order c, a, b differ from the order of adding a, b, c,
    // so a copy that followed the latter would be noticed.
    list->insertCustomItem(item("c", {100, 100}), 0);
    auto copy = std::dynamic_pointer_cast<ListView>(list->clone());
    ASSERT_TRUE(copy);
    std::vector<std::string> copied;
    for (auto& i : copy->items()) copied.push_back(i->name());
    EXPECT_EQ(copied, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(copy->itemsMargin(), 10);
    copy->pushBackCustomItem(item("d", {100, 100}));
    // Three items with their gaps take 330 and d itself 100, which puts it at 70. The copy must
    // have kept both the gap and the size of the view for this to hold.
    EXPECT_EQ(copy->item(3)->position(), (Vec2{0, 500 - 3 * 110 - 100}));
    EXPECT_EQ(copy->childCount(), list->childCount()) << "no extra container or bar";
}

}  // namespace
