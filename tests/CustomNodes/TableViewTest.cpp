// Table views: the grid's columns, leftover width, alignment offsets and
// height; the page view's placement with its one-unit allowance.

#include <gtest/gtest.h>

#include <vector>

#include "CustomNodes/TableView.h"
#include "support/StageFixture.h"

namespace {

using customNodes::TableGrid;
using customNodes::TablePages;
using customNodes::TableView;
using engine::Node;
using engine::Size;
using engine::Vec2;

Node::Ptr item(Size size) {
    auto n = Node::create();
    n->setContentSize(size);
    return n;
}

// Positions come in the order the items were added, so a grid's list reads row by row. In a page
// view x is relative to the item's page and starts over on each new page.
std::vector<float> xs(const TableView& table) {
    std::vector<float> out;
    for (const auto& i : table.items()) out.push_back(i->position().x);
    return out;
}

std::vector<float> ys(const TableView& table) {
    std::vector<float> out;
    for (const auto& i : table.items()) out.push_back(i->position().y);
    return out;
}

// The width decides the columns; the height of 300 is only a start, as placing items replaces it.
// Spacing is set before the first item because the setters alone move nothing.
TableGrid::Ptr grid(float width, float gapX, float gapY, TableView::Horizontal mode) {
    auto g = TableGrid::create();
    g->setContentSize({width, 300});
    g->setItemsMarginX(gapX);
    g->setItemsMarginY(gapY);
    g->setHorizontal(mode);
    return g;
}

// Each addItem places the table again, so tests read positions right after this without
// requestLayout.
void fill(TableView& table, size_t n, Size size) {
    for (size_t i = 0; i < n; ++i) table.addItem(item(size));
}

using H = TableView::Horizontal;

// Four columns of 150 fill 600 exactly; the fifth item has 450 free beside it and gets half, x
// 225. y grows upwards, so the first of two rows is at 100 and the last at 0.
TEST(TableGridTest, CentresFullRowsAndAShortLastRowOnItsOwn) {
    auto g = grid(600, 0, 0, H::Center);
    fill(*g, 5, {150, 100});
    EXPECT_EQ(xs(*g), (std::vector<float>{0, 150, 300, 450, 225}));
    EXPECT_EQ(ys(*g), (std::vector<float>{100, 100, 100, 100, 0}));
    EXPECT_EQ(g->contentSize(), (Size{600, 200}));

    // One column whose leftover width is split on both sides.
    auto chips = grid(300, 40, 0, H::Center);
    // Two columns would need 260 + 40 + 260 = 560, so 300 holds one, and each item is offset by
    // (300 - 260) / 2 = 20.
    fill(*chips, 3, {260, 50});
    EXPECT_EQ(xs(*chips), (std::vector<float>{20, 20, 20}));
    EXPECT_EQ(ys(*chips), (std::vector<float>{100, 50, 0}));
}

TEST(TableGridTest, RightAlignmentUsesTheLeftoverWidth) {
    // 620 wide, items 150: four columns, 20 left over.
    auto full = grid(620, 0, 0, H::Right);
    fill(*full, 8, {150, 10});  // a multiple of the columns: every row, the last too, by the same offset
    EXPECT_EQ(xs(*full), (std::vector<float>{20, 170, 320, 470, 20, 170, 320, 470}));

    auto shortRow = grid(620, 0, 0, H::Right);
    // The full row shifts by 620 - 600 = 20, the last row of two by its own free width, 620 - 300
    // = 320, so both end at the right edge.
    fill(*shortRow, 6, {150, 10});
    EXPECT_EQ(xs(*shortRow), (std::vector<float>{20, 170, 320, 470, 320, 470}));

    // Items that exactly fill a row leave nothing to offset.
    auto exact = grid(620, 10, 0, H::Right);
    // 3 x 200 plus two gaps of 10 is 620: no gap counts after the last column.
    fill(*exact, 6, {200, 10});
    EXPECT_EQ(xs(*exact), (std::vector<float>{0, 210, 420, 0, 210, 420}));
}

TEST(TableGridTest, MarginsBoundTheRowsAndAddToTheHeight) {
    auto g = grid(420, 20, 10, H::Left);
    g->setLeftMargin(15);
    g->setRightMargin(5);
    g->setTopMargin(20);
    g->setBottomMargin(7);
    fill(*g, 3, {190, 40});  // span 420 - 190 - 20 = 210 = one pitch: two columns
    EXPECT_EQ(xs(*g), (std::vector<float>{15, 225, 15}));
    EXPECT_EQ(g->contentSize().height, 50 + 40 + 20 + 7);
    // Rows go down from the height of 117: 117 - 20 - 40 = 57, then one pitch of 50 lower to 7,
    // the bottom margin.
    EXPECT_EQ(ys(*g), (std::vector<float>{57, 57, 7}));
}

TEST(TableGridTest, AnItemWiderThanTheRoomStandsAtTheLeftMargin) {
    auto g = grid(100, 0, 0, H::Center);
    g->setLeftMargin(10);
    // Centring would give (90 - 150) / 2 = -30, but a negative offset must not pull items left of
    // the margin. One column always remains, so two items make two rows.
    fill(*g, 2, {150, 30});
    EXPECT_EQ(xs(*g), (std::vector<float>{10, 10}));
    EXPECT_EQ(g->contentSize(), (Size{100, 60}));
}

// A pitch of 0 can't be divided into the width, so the count must fall back to one column. The
// items stay at 0, not at the middle, even when centred.
TEST(TableGridTest, ItemsWithoutSizeOrGapStandInOneColumn) {
    auto g = grid(300, 0, 0, H::Center);
    fill(*g, 3, {0, 0});
    EXPECT_EQ(xs(*g), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(g->contentSize(), (Size{300, 0}));
}

TEST(TableGridTest, ItemsAreBoundToTheLeftAndTopEdges) {
    auto g = grid(400, 0, 0, H::Left);
    fill(*g, 2, {200, 50});
    const auto& rule = g->items()[1]->layoutRule();
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->hEdge, engine::LayoutRule::HEdge::Left);
    EXPECT_EQ(rule->vEdge, engine::LayoutRule::VEdge::Top);
    // Made taller by a layout pass, the node keeps the items at the top.
    g->setContentSize({400, 150});
    // The first row's distance to the top is 0, so at height 150 an item 50 high moves to y 100.
    g->doLayout();
    EXPECT_EQ(g->items()[1]->position(), (Vec2{200, 100}));

    // An item's own rule is kept, with its margins set to the placement.
    auto own = item({200, 50});
    own->layoutRuleRef().hEdge = engine::LayoutRule::HEdge::Right;
    g->addItem(own);
    EXPECT_EQ(own->layoutRule()->hEdge, engine::LayoutRule::HEdge::Right);
    // The third item opens a second row at x 0, which leaves 400 - 200 = 200 to its right.
    EXPECT_EQ(own->layoutRule()->right, 200);
}

TEST(TableGridTest, SettersWaitForTheNextPlacementAndEmptyingKeepsTheHeight) {
    auto g = grid(600, 0, 0, H::Left);
    fill(*g, 5, {150, 100});
    g->setItemsMarginX(50);
    EXPECT_EQ(g->items()[1]->position().x, 150);
    g->requestLayout();
    EXPECT_EQ(g->items()[1]->position().x, 200);

    g->removeAllItems();
    EXPECT_TRUE(g->items().empty());
    EXPECT_EQ(g->childCount(), 0u);
    EXPECT_EQ(g->contentSize(), (Size{600, 200}));
    g->addItem(item({150, 100}));
    // The next placement works the height out afresh: one row of 100, not the 200 kept while
    // empty.
    EXPECT_EQ(g->contentSize(), (Size{600, 100}));
}

TEST(TableGridTest, ATreeCopyKeepsItsItemsAndSpacing) {
    auto g = grid(600, 0, 0, H::Center);
    fill(*g, 5, {150, 100});
    Node::Ptr copy = g->clone();
    auto* table = dynamic_cast<TableGrid*>(copy.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->items().size(), 5u);
    table->addItem(item({150, 100}));
    // The sixth item joins the fifth, and the pair centres at (600 - 300) / 2 = 150, which needs
    // the copied items, width and mode.
    EXPECT_EQ(xs(*table), (std::vector<float>{0, 150, 300, 450, 150, 300}));
}

// 420 wide with items 200 wide and a gap of 20 has two columns either way; at
// 419 the grid has one and the page view, allowing one unit more, still two.
TEST(TableViewTest, PagesAllowOneUnitMoreThanTheGrid) {
    for (float width : {420.0f, 419.0f}) {
        auto g = grid(width, 20, 0, H::Left);
        fill(*g, 2, {200, 50});
        auto p = TablePages::create();
        p->setContentSize({width, 50});
        p->setItemsMarginX(20);
        fill(*p, 2, {200, 50});
        // A second column needs 220 beyond the first item: 420 - 200 gives it, while 419 - 200 =
        // 219 is one unit short.
        EXPECT_EQ(xs(*g)[1], width == 420 ? 220 : 0) << width;
        EXPECT_EQ(xs(*p)[1], 220) << width;
        EXPECT_EQ(p->pageCount(), 1u) << width;
    }
}

class TablePagesTest : public testing_support::StageFixture {};

TEST_F(TablePagesTest, FillsPageAfterPage) {
    auto p = TablePages::create();
    p->setContentSize({638, 186});
    p->setItemsMarginX(20);
    p->setItemsMarginY(0);
    p->setLeftMargin(20);
    p->setHorizontal(H::Center);  // no effect on pages
    scene->addChild(p);
    fill(*p, 4, {180, 180});
    // After the left margin and one item, 438 units hold two more pitches of 200, so a row has
    // three items. The height of 186 takes one row, at y 186 - 180 = 6, and the fourth item opens
    // a new page.
    EXPECT_EQ(xs(*p), (std::vector<float>{20, 220, 420, 20}));
    EXPECT_EQ(ys(*p), (std::vector<float>{6, 6, 6, 6}));
    ASSERT_EQ(p->pageCount(), 2u);
    EXPECT_EQ(p->items()[3]->parent(), p->pages()[1].get());
    const Node& page = *p->pages()[1];
    EXPECT_EQ(page.contentSize(), (Size{638, 186}));
    EXPECT_TRUE(page.cascadeColor());
    EXPECT_TRUE(page.cascadeOpacity());
    EXPECT_EQ(p->currentPageIndex(), 0);

    // The pages go with their items, so the next item starts a first page again.
    p->removeAllItems();
    EXPECT_TRUE(p->items().empty());
    EXPECT_EQ(p->pageCount(), 0u);
    fill(*p, 1, {180, 180});
    EXPECT_EQ(p->pageCount(), 1u);
}

TEST_F(TablePagesTest, ATreeCopyKeepsPagesItemsAndTheCurrentPage) {
    auto p = TablePages::create();
    p->setContentSize({638, 186});
    p->setItemsMarginX(20);
    p->setLeftMargin(20);
    fill(*p, 4, {180, 180});
    p->setCurrentPageIndex(1);
    Node::Ptr copy = p->clone();
    auto* table = dynamic_cast<TablePages*>(copy.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->items().size(), 4u);
    EXPECT_EQ(table->pageCount(), 2u);
    EXPECT_EQ(table->currentPageIndex(), 1);
    table->addItem(item({180, 180}));
    // The new item must land on the copy's own second page, beside the copied fourth item: 20 +
    // 200 = 220.
    EXPECT_EQ(table->items()[4]->parent(), table->pages()[1].get());
    EXPECT_EQ(table->items()[4]->position().x, 220);
}

TEST(TableViewTest, TheTableTypeChoosesTheKind) {
    EXPECT_NE(dynamic_cast<TableGrid*>(customNodes::createTableView(0).get()), nullptr);
    auto pages = customNodes::createTableView(1);
    EXPECT_NE(dynamic_cast<TablePages*>(pages.get()), nullptr);
    // Of the types tried here, only 0 makes a grid.
    EXPECT_NE(dynamic_cast<TablePages*>(customNodes::createTableView(7).get()), nullptr);
    EXPECT_EQ(pages->contentSize(), (Size{200, 200}));
    const auto& s = dynamic_cast<TableView&>(*pages).spacing();
    EXPECT_EQ(s.gapX, 50);
    EXPECT_EQ(s.gapY, 50);
    EXPECT_EQ(s.left + s.right + s.top + s.bottom, 0);
}

}  // namespace
