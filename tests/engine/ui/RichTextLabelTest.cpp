/*
 * Fills rich text labels with text, image, line feed and node elements, then checks the rows and
 * pieces that come out, the resulting sizes and what is drawn. Elements are pushed first;
 * formatText(), or drawing a changed label, then builds the layout. Labels from fixedLabel() wrap
 * at their width, while labels straight from create() size themselves to their content. Rectangles
 * are in label space with y pointing up, so the last row has the lowest y.
 */
#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Theme.h"
#include "support/StageFixture.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

namespace {

// With the estimate at size 20: Latin characters 10 wide, Chinese 20, lines 25 high.
RichTextElement text(std::string t, engine::Color3B color = {}) {
    RichTextElement e;
    e.text = std::move(t);
    e.size = 20;
    e.color = color;
    return e;
}

RichImageElement image(std::string texture, Size size) {
    RichImageElement e;
    e.texture = std::move(texture);
    e.size = size;
    return e;
}

// Each row as "element:text" pieces ("element:" for images and nodes).
std::vector<std::vector<std::string>> rows(const RichLayout& layout) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : layout.rows) {
        out.emplace_back();
        for (const auto& p : r.pieces) out.back().push_back(std::to_string(p.element) + ":" + p.text);
    }
    return out;
}

// Switching off the adaptation to content makes the set width the limit for wrapping. The order
// matters to a reader: the size set here counts only in this mode.
RichTextLabel::Ptr fixedLabel(float width, float height = 0) {
    auto l = RichTextLabel::create();
    l->ignoreContentAdaptWithSize(false);
    l->setContentSize({width, height});
    return l;
}

class RichTextLabelTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Null metrics leave the estimate in charge, on which the expected widths and row heights
        // rest.
        engine::setTextMetrics(nullptr);
    }
};

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(RichTextLabelTest, TextWrapsAtOpportunitiesAcrossElements) {
    auto l = fixedLabel(100);
    // "hello world" would need 110 of the 100 available. The break can only fall at the blank,
    // since "wor" and "ld" touch without one, and the blank itself vanishes from the row.
    l->pushBackElement(text("hello wor", {255, 0, 0}));
    l->pushBackElement(text("ld again", {0, 0, 255}));
    l->formatText();
    EXPECT_EQ(rows(l->layout()), (Rows{{"0:hello"}, {"0:wor", "1:ld"}, {"1:again"}}))
        << "the word split over two elements stays whole";
    const auto& second = l->layout().rows[1].pieces;
    // Three rows of 25 make 75, so the middle one has its bottom at 25. The piece from the second
    // element starts where "wor" ends, at 30.
    EXPECT_EQ(second[0].rect, (Rect{0, 25, 30, 25}));
    EXPECT_EQ(second[1].rect, (Rect{30, 25, 20, 25}));
    EXPECT_EQ(l->layoutSize(), (Size{100, 75}));
}

TEST_F(RichTextLabelTest, ChinesePunctuationStaysOffTheRowStartAcrossElements) {
    auto l = fixedLabel(60);
    // These three characters fill the 60 exactly, but the next element opens with a full stop that
    // may not start a row. So 三 moves down with it, and "三。四" fills the second row.
    l->pushBackElement(text("一二三"));
    l->pushBackElement(text("。四五"));
    l->formatText();
    EXPECT_EQ(rows(l->layout()), (Rows{{"0:一二"}, {"0:三", "1:。四"}, {"1:五"}}));
}

TEST_F(RichTextLabelTest, AWordWiderThanTheLabelBreaksByCharacters) {
    auto l = fixedLabel(50);
    l->pushBackElement(text("abcdefghijkl"));
    l->formatText();
    EXPECT_EQ(rows(l->layout()), (Rows{{"0:abcde"}, {"0:fghij"}, {"0:kl"}}));
}

TEST_F(RichTextLabelTest, AnImageThatDoesNotFitStartsANewRow) {
    auto l = fixedLabel(100);
    // The text takes 80 and the image 40, together 120 of 100. The image and "ij" then share a row
    // 40 high, which lifts the first row to y = 40 and makes the height 40 + 25 = 65.
    l->pushBackElement(text("abcdefgh"));
    l->pushBackElement(image("icon/wood.png", {40, 40}));
    l->pushBackElement(text("ij"));
    l->formatText();
    EXPECT_EQ(rows(l->layout()), (Rows{{"0:abcdefgh"}, {"1:", "2:ij"}}));
    const auto& layout = l->layout();
    EXPECT_EQ(layout.rows[1].height, 40) << "a row is as high as its tallest element";
    EXPECT_EQ(layout.rows[0].pieces[0].rect, (Rect{0, 40, 80, 25}));
    EXPECT_EQ(layout.rows[1].pieces[0].rect, (Rect{0, 0, 40, 40}));
    EXPECT_EQ(layout.rows[1].pieces[1].rect, (Rect{40, 0, 20, 25})) << "bottom-aligned in its row";
    EXPECT_EQ(l->layoutSize(), (Size{100, 65}));
}

TEST_F(RichTextLabelTest, NewLineElementsEndRows) {
    auto l = RichTextLabel::create();
    l->pushBackElement(text("ab"));
    l->pushBackElement(RichNewLineElement{});
    l->pushBackElement(text("cd"));
    l->pushBackElement(RichNewLineElement{});
    l->pushBackElement(RichNewLineElement{});
    l->pushBackElement(text("e"));
    l->formatText();
    // The number before a piece counts elements of every kind, so "cd" is 2 and "e" is 5. The
    // second line feed in a row closes a row without pieces, which still takes 25 of the 100 in
    // height.
    EXPECT_EQ(rows(l->layout()), (Rows{{"0:ab"}, {"2:cd"}, {}, {"5:e"}}));
    EXPECT_EQ(l->layout().rows[2].height, 25) << "an empty row is a line high";
    EXPECT_EQ(l->contentSize(), (Size{20, 100}));
}

TEST_F(RichTextLabelTest, AutoSizeLaysEverythingInOneRow) {
    auto l = RichTextLabel::create();
    l->setContentSize({30, 30});
    // The text ends in a blank that counts, because the image follows it in the same row: 20
    // characters make 200, the image 10 and 山 20, so 230.
    l->pushBackElement(text("the quick brown fox "));
    l->pushBackElement(image("a.png", {10, 40}));
    l->pushBackElement(text("山"));
    l->formatText();
    EXPECT_EQ(l->layout().rows.size(), 1u);
    EXPECT_EQ(l->contentSize(), (Size{230, 40})) << "the set size is ignored in auto size";
    EXPECT_EQ(l->layout().rows[0].pieces[2].rect, (Rect{210, 0, 20, 25}));
    l->setVerticalAlignment(RichRowAlign::Center);
    l->formatText();
    // Centred in a row of 40, text 25 high sits at (40 - 25) / 2 = 7.5.
    EXPECT_EQ(l->layout().rows[0].pieces[2].rect.origin.y, 7.5f);
}

TEST_F(RichTextLabelTest, RowsAlignAcrossTheWidthAndHangFromTheTop) {
    struct Case {
        engine::TextStyle::HAlign align;
        float x;
    };
    // The text is 30 wide in 100, which leaves 70 to share out: 0, 35 or 70 on its left. It hangs
    // from the top of the 200, so y is 200 - 25 = 175.
    for (Case c : {Case{engine::TextStyle::HAlign::Left, 0}, Case{engine::TextStyle::HAlign::Center, 35},
                   Case{engine::TextStyle::HAlign::Right, 70}}) {
        auto l = fixedLabel(100, 200);
        l->pushBackElement(text("abc", {9, 8, 7}));
        l->setHorizontalAlignment(c.align);
        // The label's opacity arrives as the alpha of the text colour, while red, green and blue
        // stay as the element gave them.
        l->setOpacity(102);
        scene->addChild(l);
        ui_test::CanvasLog canvas;
        engine::director().draw(canvas);
        const auto texts = canvas.of(ui_test::DrawCall::Op::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rect, (Rect{c.x, 175, 30, 25}));
        EXPECT_EQ(texts[0].textStyle.color, (engine::Color4B{9, 8, 7, 102}));
        // A label left in the scene would be drawn again in the next round and spoil the count of
        // one text.
        l->removeFromParent();
    }
}

TEST_F(RichTextLabelTest, ImagesDrawThroughTheThemeTintedAtTheirPlace) {
    std::string error;
    // A white fill stands in for the texture, so the colour that is drawn is the image's own tint.
    auto look = Theme::parse(R"({"textures": {"icon/meat.png": {"fill": "#FFFFFF"}}})", "test", &error);
    ASSERT_TRUE(look) << error;
    setTheme(std::make_shared<Theme>(*look));
    auto l = RichTextLabel::create();
    auto img = image("icon/meat.png", {30, 20});
    img.color = {255, 0, 0};
    img.opacity = 200;
    l->pushBackElement(text("a"));
    l->pushBackElement(img);
    scene->addChild(l);
    ui_test::CanvasLog canvas;
    engine::director().draw(canvas);
    const auto fills = canvas.of(ui_test::DrawCall::Op::RoundFill);
    // The theme is shared by the whole program. It is reset before the next ASSERT, since a
    // failing one leaves the test at once and would let the theme reach later tests.
    setTheme(nullptr);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (Rect{10, 0, 30, 20}));
    EXPECT_EQ(fills[0].color, (engine::Color4B{255, 0, 0, 200}));
    // No formatText() was called here. The width is 10 + 30, and the height is the text's 25, as
    // the image is only 20 high.
    EXPECT_EQ(l->contentSize(), (Size{40, 25})) << "drawing lays out a changed label";
}

TEST_F(RichTextLabelTest, NodeElementsArePlacedChildrenAndLeaveWhenRemoved) {
    auto l = fixedLabel(100, 50);
    auto node = engine::Node::create();
    node->setContentSize({30, 30});
    node->setAnchorPoint({0.5f, 0.5f});
    l->pushBackElement(text("ab"));
    l->pushBackElement(RichNodeElement{node});
    l->pushBackElement(RichNodeElement{nullptr});
    EXPECT_EQ(l->elementCount(), 2u) << "a node element without a node is ignored";
    scene->addChild(l);
    // The node becomes a running child as soon as its element is in a label on the scene;
    // formatText() then only places it.
    EXPECT_TRUE(node->isRunning());
    l->formatText();
    // Row of 30 hanging from the top of a 50-high box: its bottom is at 20.
    EXPECT_EQ(node->convertToWorldSpace({15, 15}), (Vec2{35, 35}));

    // Taking out the element also detaches its node. An index past the end, as below, changes
    // nothing.
    l->removeElement(1);
    EXPECT_EQ(l->elementCount(), 1u);
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(l->childCount(), 0u);
    l->removeElement(5);
    EXPECT_EQ(l->elementCount(), 1u);
}

TEST_F(RichTextLabelTest, ACopyOwnsCopiesOfItsNodes) {
    auto l = RichTextLabel::create();
    auto node = engine::Node::create();
    node->setName("badge");
    node->setContentSize({10, 10});
    l->pushBackElement(text("ab"));
    l->pushBackElement(RichNodeElement{node});
    l->formatText();

    auto copy = std::dynamic_pointer_cast<RichTextLabel>(l->clone());
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->kind(), "RichText");
    ASSERT_EQ(copy->elementCount(), 2u);
    // The copied element must point to the copy's own child. Sharing the node would tie one node
    // to two labels, and copying it both as a child and as an element would leave a second one
    // behind.
    auto copied = std::get<RichNodeElement>(copy->element(1)).node;
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, node);
    EXPECT_EQ(copied->name(), "badge");
    EXPECT_EQ(copied->root(), copy.get());
    EXPECT_EQ(copy->childCount(), 1u) << "no stray second copy";
    copy->removeElement(1);
    EXPECT_EQ(copy->childCount(), 0u);
    EXPECT_EQ(node->root(), l.get()) << "the original keeps its node";
}

TEST_F(RichTextLabelTest, OutlinedTextElementsDrawTheirOutline) {
    auto l = RichTextLabel::create();
    auto t = text("a");
    // The outline belongs to the element and has to reach the text style of the draw call, its
    // alpha included.
    t.outlineColor = {0, 0, 0, 255};
    t.outlineWidth = 2;
    l->pushBackElement(t);
    scene->addChild(l);
    ui_test::CanvasLog canvas;
    engine::director().draw(canvas);
    const auto texts = canvas.of(ui_test::DrawCall::Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].textStyle.outlineWidth, 2);
    EXPECT_EQ(texts[0].textStyle.outlineColor.a, 255);
}
