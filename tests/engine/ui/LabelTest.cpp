/*
 * Checks how a label sizes, wraps, shrinks, aligns, draws and copies its text, with estimated
 * character widths so that the expected numbers can be worked out by hand. Most tests set a text
 * and a box and then read back the lines, the content size or the line rectangles. The two that
 * draw add the label to the fixture's scene and let the director draw it into a CanvasLog. Text
 * metrics are shared by the whole process, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "engine/core/Dirty.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Label.h"
#include "support/StageFixture.h"

using engine::Rect;
using engine::Size;
using engine::ui::Label;
using HAlign = engine::TextStyle::HAlign;
using VAlign = engine::TextStyle::VAlign;

namespace {

// Counts measurements so that tests can see when a label lays its text out again.
class CountingMetrics : public engine::EstimatedTextMetrics {
public:
    // Passes the call on to the estimate, so a counted layout gets the same widths as an uncounted
    // one.
    float lineWidth(const std::string& utf8, const engine::TextStyle& style) override {
        ++calls;
        return EstimatedTextMetrics::lineWidth(utf8, style);
    }
    // Tests set this back to 0 just before the step they watch, which leaves out the measuring
    // done while the label was built.
    int calls = 0;
};

// With the estimate at size 20: Latin characters 10 wide, lines 25 apart.
class LabelTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::setTextMetrics(nullptr);
    }
    void TearDown() override {
        // One test installs its own metrics and does not remove them itself, relying on this line.
        engine::setTextMetrics(nullptr);
        StageFixture::TearDown();
    }
};

}  // namespace

TEST_F(LabelTest, AutoSizeFollowsTheText) {
    auto l = Label::create("Hello\nWorld!", "", 20);
    EXPECT_EQ(l->lines().size(), 2u);
    // The longest line, "World!", has 6 characters of 10, and two lines of 25 make 50.
    EXPECT_EQ(l->contentSize(), (Size{60, 50}));
    l->setString("much longer than any box");
    EXPECT_EQ(l->lines().size(), 1u) << "auto size never wraps";
    EXPECT_EQ(l->contentSize(), (Size{240, 25}));
    l->setString("");
    // Empty text has no height either, rather than that of one blank line.
    EXPECT_EQ(l->contentSize(), (Size{0, 0}));
}

TEST_F(LabelTest, AutoSizeKeepsItsSizeAndRemembersARequestedBox) {
    auto l = Label::create("the quick brown fox", "", 20);
    // While the label follows its text, this request leaves its size alone, but the box is
    // remembered and takes effect once auto size is switched off.
    l->setContentSize({100, 80});
    EXPECT_EQ(l->contentSize(), (Size{190, 25}));
    l->ignoreContentAdaptWithSize(false);
    EXPECT_EQ(l->contentSize(), (Size{100, 80}));
    // A width of 100 holds 10 characters, which gives "the quick" and "brown fox".
    EXPECT_EQ(l->lines().size(), 2u);
    l->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(l->contentSize(), (Size{190, 25}));
}

TEST_F(LabelTest, FixedBoxWrapsAtItsWidth) {
    auto l = Label::create("the quick brown fox jumps", "", 20);
    l->setTextAreaSize({100, 200});
    // Setting a text area switches auto size off by itself.
    EXPECT_FALSE(l->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(l->contentSize(), (Size{100, 200}));
    ASSERT_EQ(l->lines().size(), 3u);
    EXPECT_EQ(l->lines()[2].text, "jumps");
    l->setContentSize({200, 200});
    // At 20 characters a line, "the quick brown fox" fits with its 19 and only "jumps" moves down.
    EXPECT_EQ(l->lines().size(), 2u) << "a wider box wraps again";
}

// A fixed box keeps its text inside: the text is drawn smaller until its lines fit, to half its
// size; the font size asked for stays, and a roomier box draws it at that size again.
TEST_F(LabelTest, AFixedBoxDrawsItsTextSmallerWhereItWouldOverflow) {
    auto l = Label::create("the quick brown fox jumps", "", 20);
    l->setTextAreaSize({100, 50});  // three lines of 25 at size 20: too tall
    EXPECT_LT(l->drawnFontSize(), 20);
    EXPECT_EQ(l->fontSize(), 20);
    // The style handed to the canvas carries the reduced size, while fontSize() keeps the one
    // asked for.
    EXPECT_EQ(l->textStyle().size, l->drawnFontSize());
    for (size_t i = 0; i < l->lines().size(); ++i) {
        const Rect r = l->lineRect(i);
        EXPECT_GE(r.minY(), -0.5f) << i;
        EXPECT_LE(r.maxY(), 50.5f) << i;
        EXPECT_LE(r.maxX(), 100.5f) << i;
    }
    l->setContentSize({100, 200});
    EXPECT_EQ(l->drawnFontSize(), 20) << "room again: the asked size";

    // Never below half the size, however little room the box has.
    auto cramped = Label::create("the quick brown fox jumps", "", 20);
    cramped->setTextAreaSize({40, 10});
    // The floor is half of 20, and it holds although the box is far too small for the text.
    EXPECT_EQ(cramped->drawnFontSize(), 10);
    // A label sized to its text never shrinks.
    auto loose = Label::create("the quick brown fox jumps", "", 20);
    EXPECT_EQ(loose->drawnFontSize(), 20);
}

TEST_F(LabelTest, AlignmentPlacesEachLineInTheBox) {
    // Lines 20 and 40 wide, 25 high, in a 100 x 100 box: the block is 50 high.
    struct Case {
        HAlign h;
        VAlign v;
        Rect first, second;
    };
    // The y axis points up, so the first line has the larger y. Each line is placed across the box
    // by its own width, but the block moves as one: centred, it spans 25 to 75, which puts the
    // lines at 50 and 25.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {0, 75, 20, 25}, {0, 50, 40, 25}},
        {HAlign::Center, VAlign::Center, {40, 50, 20, 25}, {30, 25, 40, 25}},
        {HAlign::Right, VAlign::Bottom, {80, 25, 20, 25}, {60, 0, 40, 25}},
    };
    for (const Case& c : cases) {
        auto l = Label::create("ab\nabcd", "", 20);
        l->setTextAreaSize({100, 100});
        l->setTextHorizontalAlignment(c.h);
        l->setTextVerticalAlignment(c.v);
        EXPECT_EQ(l->lineRect(0), c.first) << static_cast<int>(c.h);
        EXPECT_EQ(l->lineRect(1), c.second) << static_cast<int>(c.h);
    }
}

TEST_F(LabelTest, DrawsEachLineInTheNodeColourAndOpacity) {
    auto l = Label::create("ab\n\nabcd", "title.ttf", 20);
    l->setColor({200, 100, 50});
    l->setOpacity(128);
    l->enableOutline({10, 20, 30, 255}, 2);
    l->setTextHorizontalAlignment(HAlign::Right);
    scene->addChild(l);
    ui_test::CanvasLog canvas;
    engine::director().draw(canvas);
    const auto texts = canvas.of(ui_test::DrawCall::Op::Text);
    ASSERT_EQ(texts.size(), 2u) << "the empty line draws nothing";
    EXPECT_EQ(texts[1].text, "abcd");
    EXPECT_EQ(texts[1].rect, l->lineRect(2));
    const auto& s = texts[0].textStyle;
    EXPECT_EQ(s.font, "title.ttf");
    EXPECT_EQ(s.size, 20);
    EXPECT_EQ(s.color, (engine::Color4B{200, 100, 50, 128}));
    // The node's opacity also scales the outline's alpha: 255 at opacity 128 gives 128.
    EXPECT_EQ(s.outlineColor, (engine::Color4B{10, 20, 30, 128}));
    EXPECT_EQ(s.outlineWidth, 2);
    EXPECT_EQ(s.hAlign, HAlign::Right);
}

TEST_F(LabelTest, LaysOutAgainOnlyWhenTheTextOrItsMeasureChanges) {
    auto metrics = std::make_shared<CountingMetrics>();
    engine::setTextMetrics(metrics);
    auto l = Label::create("the quick brown fox", "", 20);
    l->setTextAreaSize({100, 100});
    scene->addChild(l);
    ui_test::CanvasLog canvas;

    // None of the steps up to the draw may measure: they change the look, set the same string
    // again, or change the box's height but not its width.
    metrics->calls = 0;
    l->setColor({1, 2, 3});
    l->setOpacity(9);
    l->enableOutline({0, 0, 0, 255}, 3);
    l->setTextHorizontalAlignment(HAlign::Center);
    l->setString("the quick brown fox");
    l->setContentSize({100, 300});
    engine::director().draw(canvas);
    EXPECT_EQ(metrics->calls, 0);

    const std::function<void()> changes[] = {
        [&] { l->setString("jumps over"); },
        [&] { l->setFontSize(30); },
        [&] { l->setFontName("other.ttf"); },
        [&] {
            l->setContentSize({150, 300});
        },
    };
    for (const auto& change : changes) {
        metrics->calls = 0;
        // Clears the flag left by earlier steps, so that the check below sees this change alone.
        engine::consumeDirty();
        change();
        // Nothing is drawn in between, so the measuring has to happen within the change itself.
        EXPECT_GT(metrics->calls, 0);
        EXPECT_TRUE(engine::consumeDirty());
    }
}

TEST_F(LabelTest, CloneKeepsTextStyleAndBox) {
    auto l = Label::create("ab cd ef", "x.ttf", 20);
    l->setTextAreaSize({50, 60});
    l->setTextVerticalAlignment(VAlign::Bottom);
    l->enableOutline({1, 2, 3, 4}, 1);
    auto copy = std::dynamic_pointer_cast<Label>(l->clone());
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->kind(), "Text");
    EXPECT_EQ(copy->string(), "ab cd ef");
    EXPECT_EQ(copy->fontName(), "x.ttf");
    EXPECT_EQ(copy->contentSize(), (Size{50, 60}));
    EXPECT_FALSE(copy->isIgnoreContentAdaptWithSize());
    // A width of 50 holds 5 characters: "ab cd", then "ef".
    EXPECT_EQ(copy->lines().size(), 2u);
    // Also proves that the alignment was copied: the lines fill 50 of the 60 units, so at the top
    // the last line would sit at 10 instead of 0.
    EXPECT_EQ(copy->lineRect(1), l->lineRect(1));
    EXPECT_EQ(copy->outlineWidth(), 1);
}
