// The rich-text node: elements per run, the line layout's widths, pads and
// size, isAllLine within its text, recolouring, texts by language, clones.

#include <gtest/gtest.h>

#include <variant>

#include "CustomNodes/RichText.h"
#include "FakeMetrics.h"
#include "app/util/lang.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace {

using customNodes::RichText;
using engine::Color3B;
using engine::Size;
using engine::ui::Label;
using engine::ui::RichNodeElement;
using engine::ui::RichTextElement;

const std::string kSpace = "\xE3\x80\x80";  // U+3000

// A line run; later ones begin a new line.
std::string line(const std::string& text, bool newLine, const std::string& extra = "") {
    return "<font isLine='1' alignH='1'" + std::string(newLine ? " isNewLine='1'" : "") + extra + ">" + text +
           "</font>";
}

class RichTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        metrics = custom_nodes_test::FakeMetrics::install();
        auto theme = std::make_shared<engine::ui::Theme>();
        engine::ui::ThemeLook icon;
        icon.size = {32, 30};
        theme->setLook("icon.png", icon);
        engine::ui::setTheme(theme);
        node = RichText::create();
    }
    void TearDown() override {
        engine::setTextMetrics(nullptr);
        engine::ui::setTheme(nullptr);
    }

    size_t count() const { return node->label().elementCount(); }
    const engine::ui::RichElement& element(size_t i) const { return node->label().element(i); }
    // The independent label of a node element (a line run or a pad), or null.
    Label* labelAt(size_t i) const {
        const auto* n = std::get_if<RichNodeElement>(&element(i));
        return n ? dynamic_cast<Label*>(n->node.get()) : nullptr;
    }
    const RichTextElement* textAt(size_t i) const { return std::get_if<RichTextElement>(&element(i)); }

    std::shared_ptr<custom_nodes_test::FakeMetrics> metrics;
    RichText::Ptr node;
};

TEST_F(RichTextTest, RequirementLinesFormAColumnAsWideAsTheWidest) {
    metrics->widths = {{"Wood", 300}, {"Stone", 200}, {"Rope", 250}};
    node->setFontSize(44);
    node->setString(line("Wood", false) + line("Stone", true) + line("Rope", true, " color='ff0202'"));
    ASSERT_EQ(count(), 3u);  // one line each: no pads
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(labelAt(i), nullptr);
        EXPECT_FLOAT_EQ(labelAt(i)->contentSize().width, 300) << i;
        EXPECT_FLOAT_EQ(labelAt(i)->contentSize().height, 44) << i;
        EXPECT_EQ(labelAt(i)->textHorizontalAlignment(), Label::HAlign::Center);
    }
    EXPECT_EQ(labelAt(2)->color(), (Color3B{255, 2, 2}));
    EXPECT_FALSE(node->isIgnoreContentAdaptWithSize());
    EXPECT_FLOAT_EQ(node->contentSize().width, 300);
    EXPECT_FLOAT_EQ(node->contentSize().height, 158.4f);
    // Each line fills one row of the label.
    EXPECT_EQ(node->label().layout().rows.size(), 3u);
}

TEST_F(RichTextTest, PadsFillWhatAMultiRunLineLeavesFree) {
    struct Case {
        float shortBy;
        size_t spaces;
    } cases[] = {{100, 2}, {40, 0}, {20, 0}, {0, 0}};  // at size 40: 2.5 em, one em, less, none
    for (const Case& c : cases) {
        metrics->widths = {{"a", 150}, {"b", 150 - c.shortBy}, {"long", 300}, {"c", 10}, {"d", 10}};
        node = RichText::create();
        node->setFontSize(40);
        node->setString(line("a", false) + line("b", false) + line("long", true) + line("c", true) +
                        line("d", false));
        // a b pad | long | c d (the last line has no pad)
        ASSERT_EQ(count(), 6u) << c.shortBy;
        Label* pad = labelAt(2);
        ASSERT_NE(pad, nullptr);
        std::string expected;
        for (size_t i = 0; i < c.spaces; ++i) expected += kSpace;
        EXPECT_EQ(pad->string(), expected) << c.shortBy;
        EXPECT_EQ(pad->fontName(), "");
        EXPECT_FLOAT_EQ(pad->fontSize(), 40);
        EXPECT_FLOAT_EQ(labelAt(3)->contentSize().width, 300);  // a single-run line is widened
        EXPECT_FLOAT_EQ(labelAt(4)->contentSize().width, 10);   // runs of longer lines keep theirs
        EXPECT_FLOAT_EQ(node->contentSize().height, 40 * 3 * 1.2f);
    }
    // A default size below 1 is 1, so the pads never divide by zero.
    metrics->widths = {{"a", 150}, {"b", 50}, {"long", 300}};
    node->setFontSize(0);
    node->setString(line("a", false) + line("b", false) + line("long", true));
    EXPECT_FLOAT_EQ(node->fontSize(), 1);
    EXPECT_EQ(labelAt(2)->string().size(), 100 * kSpace.size());
}

TEST_F(RichTextTest, ANewLineOnlyOnTheFirstRunIsNoLineLayout) {
    node->setString(line("a", true) + "<font color='ff0000'>b</font>");
    ASSERT_EQ(count(), 2u);
    EXPECT_NE(labelAt(0), nullptr);  // a line run, placed inline
    ASSERT_NE(textAt(1), nullptr);
    EXPECT_TRUE(node->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(node->contentSize(), node->label().contentSize());
}

TEST_F(RichTextTest, IsLineAndIsAllLineMakeLineRunsOfTheirTextOnly) {
    node->setString("<font isLine='false'>x</font><font size='24'>y</font>");
    EXPECT_NE(labelAt(0), nullptr);
    EXPECT_NE(textAt(1), nullptr);

    node->setString("a<font isAllLine='1'>b</font>c<img src='icon.png'></img>");
    EXPECT_NE(textAt(0), nullptr);
    EXPECT_NE(labelAt(1), nullptr);
    ASSERT_NE(labelAt(2), nullptr);  // a plain piece after the switch, too
    EXPECT_EQ(labelAt(2)->string(), "c");
    EXPECT_EQ(labelAt(3), nullptr);  // a picture stays a picture

    // The switch does not outlive its text, on this node or any other.
    node->setString("a<font size='24'>b</font>");
    EXPECT_NE(textAt(0), nullptr);
    EXPECT_NE(textAt(1), nullptr);
    auto other = RichText::create();
    other->setString("plain");
    EXPECT_NE(std::get_if<RichTextElement>(&other->label().element(0)), nullptr);
}

TEST_F(RichTextTest, RunsTakeTheDefaultStyleAndSetColorRecoloursOnlyThoseWithoutColour) {
    node->setFontName("g0v1.ttf");
    node->setFontSize(30);
    node->enableOutline({1, 2, 3, 255}, 2);
    node->setString(
        "plain<font color='ff0000' size='20'>red</font><img src='icon.png'></img>"
        "<img src='icon.png' color='00ff00'></img>");
    ASSERT_EQ(count(), 4u);
    EXPECT_EQ(textAt(0)->font, "g0v1.ttf");
    EXPECT_FLOAT_EQ(textAt(0)->size, 30);
    EXPECT_FLOAT_EQ(textAt(1)->size, 20);
    EXPECT_EQ(textAt(1)->outlineColor, (engine::Color4B{1, 2, 3, 255}));
    EXPECT_FLOAT_EQ(textAt(1)->outlineWidth, 2);

    node->setColor({0, 0, 255});
    EXPECT_EQ(textAt(0)->color, (Color3B{0, 0, 255}));
    EXPECT_EQ(textAt(1)->color, (Color3B{255, 0, 0}));
    auto image = [&](size_t i) {
        return dynamic_cast<engine::ui::Image*>(std::get<RichNodeElement>(element(i)).node.get());
    };
    ASSERT_NE(image(2), nullptr);
    EXPECT_EQ(image(2)->color(), (Color3B{255, 255, 255}));
    EXPECT_EQ(image(2)->contentSize(), (Size{32, 30}));
    EXPECT_EQ(image(3)->color(), (Color3B{0, 255, 0}));
    EXPECT_EQ(node->color(), (Color3B{255, 255, 255}));  // the node itself is never tinted
}

TEST_F(RichTextTest, AMissingPictureTakesNoRoom) {
    node->setString("<img src='missing.png'>not shown</img><img color='ff0000'></img>");
    ASSERT_EQ(count(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& n = std::get<RichNodeElement>(element(i));
        EXPECT_EQ(n.node->contentSize(), Size{}) << i;
        EXPECT_EQ(dynamic_cast<engine::ui::Image*>(n.node.get()), nullptr) << i;
    }
    EXPECT_EQ(node->contentSize(), Size{});
}

TEST_F(RichTextTest, TextsAreStoredOrKept) {
    node->setFontSize(30);
    EXPECT_EQ(count(), 0u);  // style before the first text is only recorded
    node->setString("");
    EXPECT_EQ(node->parsingString(), " ");

    node->setString("<font color='ff0000'>kept</font>");
    node->setStringValue(engine::json::Json(5));
    EXPECT_EQ(node->parsingString(), "<font color='ff0000'>kept</font>");
    EXPECT_EQ(count(), 1u);

    lang::setup();  // "cn"
    node->setString(lang::LangText{"", "only English", ""});
    EXPECT_EQ(node->parsingString(), "<font color='ff0000'>kept</font>");
    node->setStringValue(engine::json::Json{{"cn", "木头"}, {"en", "Wood"}});
    EXPECT_EQ(node->parsingString(), "木头");
}

TEST_F(RichTextTest, ACustomWidthGivesAFixedNodeItsWidthAndTheHeightOfItsText) {
    node->ignoreContentAdaptWithSize(false);
    node->setContentSize({500, 10});
    node->setCustomWidth(100);
    node->setFontSize(20);
    node->setString("aaaaaaaaaa bbbbbbbbbb cccccccccc");  // 100 units a word at 10 a byte
    EXPECT_EQ(node->contentSize(), (Size{100, 60}));
    EXPECT_EQ(node->getCustomWidth(), 100.0f);

    auto autoSized = RichText::create();
    autoSized->setCustomWidth(100);
    autoSized->setString("aaaaaaaaaa bbbbbbbbbb");  // 21 bytes at 12: an auto-sized node ignores it
    EXPECT_EQ(autoSized->contentSize(), (Size{252, 24}));
}

// A fixed box keeps its text inside: the default size steps down until the wrapped text fits,
// and a roomier box draws it at the asked size again.
TEST_F(RichTextTest, AFixedBoxBuildsItsTextSmallerWhereItWouldOverflow) {
    node->ignoreContentAdaptWithSize(false);
    node->setContentSize({100, 40});
    node->setFontSize(20);
    node->setString("aaaaaaaaaa bbbbbbbbbb cccccccccc");  // three lines of 20 at size 20: too tall
    EXPECT_LT(node->drawnFontSize(), 20);
    EXPECT_EQ(node->fontSize(), 20);
    EXPECT_LE(node->label().layoutSize().height, 40);
    EXPECT_LE(node->label().layoutSize().width, 100);
    EXPECT_EQ(node->contentSize(), (Size{100, 40})) << "the box stays";
    node->setContentSize({100, 200});
    EXPECT_EQ(node->drawnFontSize(), 20);
    EXPECT_EQ(node->label().layoutSize().height, 60);
}

TEST_F(RichTextTest, ACloneIsEmptyAndKeepsStyleSizeModeAndWidth) {
    node->setName("logLine");
    node->setPosition(5, 7);
    node->setAnchorPoint({0, 1});
    node->ignoreContentAdaptWithSize(false);
    node->setContentSize({400, 50});
    node->setCustomWidth(400);
    node->setFontSize(28);
    node->setFontName("g0v1.ttf");
    node->setColor({10, 20, 30});
    node->enableOutline({0, 0, 0, 255}, 2);
    node->setString("shown");

    RichText::Ptr c = node->clone();
    EXPECT_EQ(c->name(), "logLine_clone");
    EXPECT_EQ(c->position(), (engine::Vec2{15, 17}));
    EXPECT_EQ(c->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(c->parsingString(), "");
    EXPECT_EQ(c->label().elementCount(), 0u);
    EXPECT_FALSE(c->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(c->getCustomWidth(), 400.0f);
    EXPECT_FLOAT_EQ(c->fontSize(), 28);
    EXPECT_EQ(c->fontName(), "g0v1.ttf");
    EXPECT_EQ(c->defaultColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(c->isOutlineEnabled());
    EXPECT_EQ(c->clone()->name(), "logLine_clone_clone");

    c->setString("aaaaaaaaaa");  // 140 wide at 28: one row at the custom width
    EXPECT_EQ(c->contentSize(), (Size{400, 28}));
}

TEST_F(RichTextTest, ATreeCopyStaysARichTextWithItsText) {
    node->setString(line("a", false) + line("b", true));
    auto parent = engine::Node::create();
    parent->addChild(node);
    engine::Node::Ptr copy = parent->clone();
    auto* rich = dynamic_cast<RichText*>(copy->children().front().get());
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->parsingString(), node->parsingString());
    EXPECT_EQ(rich->label().elementCount(), 2u);
    EXPECT_EQ(rich->children().size(), 1u);  // the copied label only
    rich->setString("new");
    EXPECT_EQ(rich->label().elementCount(), 1u);
    EXPECT_EQ(count(), 2u);
}

}  // namespace
