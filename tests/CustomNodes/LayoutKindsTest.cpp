// The two custom kinds as layouts name them: their "props" reach the nodes,
// and a bad property fails the layout naming it.

#include <gtest/gtest.h>

#include "CustomNodes/CustomNodes.h"
#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "engine/skeleton/SkeletonNode.h"
#include "FakeMetrics.h"
#include "engine/layout/LayoutLoader.h"
#include "support/StageFixture.h"

namespace {

using customNodes::RichText;
using customNodes::TableView;

// Gives each test a fresh load context that knows the custom kinds, and text widths that can be
// worked out by hand.
class CustomLayoutTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // No width is put in the table, so a text measures its byte count times half the font
        // size: "123" at size 30 comes to 45.
        custom_nodes_test::FakeMetrics::install();
        customNodes::registerAll(context.customKinds);
    }
    void TearDown() override {
        // The measurer is process-wide and would otherwise carry over into tests that expect
        // another one.
        engine::setTextMetrics(nullptr);
        StageFixture::TearDown();
    }

    // Wraps the given entries in a root named "View" and loads the result. The entries go straight
    // into a JSON array, so several are passed as one string with commas between them. The error
    // list is emptied first, so what it holds afterwards belongs to this call alone; a refused
    // layout comes back as an empty optional.
    std::optional<engine::layout::LayoutResult> load(const std::string& children) {
        errors.clear();
        const std::string text = R"({"layout": 1, "root": {"name": "View", "children": [)" + children + "]}}";
        return engine::layout::loadFromText(text, "Case.View", "Case/View.json", context, &errors);
    }

    engine::layout::LoadContext context;
    std::vector<std::string> errors;
};

TEST_F(CustomLayoutTest, RichTextPropsSetModeStyleTextAndWidth) {
    auto ui = load(R"({"kind": "RichText", "name": "desc", "position": [10, 20], "props": {
        "autoSize": false, "fontName": "g0v1.ttf", "fontSize": 30, "text": "123",
        "outline": {"color": [0, 0, 0, 255], "width": 2}, "color": [255, 0, 0], "customWidth": 300}})");
    ASSERT_TRUE(ui) << errors.front();
    auto* rich = dynamic_cast<RichText*>(ui->root->childByName("desc").get());
    ASSERT_NE(rich, nullptr);
    EXPECT_FALSE(rich->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(rich->fontName(), "g0v1.ttf");
    EXPECT_FLOAT_EQ(rich->fontSize(), 30);
    EXPECT_EQ(rich->parsingString(), "123");
    EXPECT_TRUE(rich->isOutlineEnabled());
    EXPECT_EQ(rich->defaultColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(rich->getCustomWidth(), 300.0f);
    // The width is the customWidth of 300, not the measured 45 of "123"; the height is one line at
    // font size 30.
    EXPECT_EQ(rich->contentSize(), (engine::Size{300, 30}));
    EXPECT_EQ(rich->position(), (engine::Vec2{10, 20}));
}

TEST_F(CustomLayoutTest, TableViewPropsSetKindSpacingAndAlignment) {
    // Two tables in one layout: the first sets nearly everything, the second only its alignment,
    // so the second also shows the defaults.
    auto ui = load(R"({"kind": "TableView", "name": "Box", "size": [638, 186], "props": {
        "tableType": 1, "itemsMarginX": 20, "itemsMarginY": 0, "leftMargin": 20, "topMargin": 0,
        "rightMargin": 0, "bottomMargin": 0, "horizontal": "left"}},
        {"kind": "TableView", "name": "chips", "props": {"horizontal": "center"}})");
    ASSERT_TRUE(ui) << errors.front();
    auto* pages = dynamic_cast<TableView*>(ui->root->childByName("Box").get());
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tableKind(), TableView::Kind::Pages);
    EXPECT_EQ(pages->spacing().gapX, 20);
    EXPECT_EQ(pages->spacing().gapY, 0);
    EXPECT_EQ(pages->spacing().left, 20);
    EXPECT_EQ(ui->root->childByName("Box")->contentSize(), (engine::Size{638, 186}));
    auto* grid = dynamic_cast<TableView*>(ui->root->childByName("chips").get());
    ASSERT_NE(grid, nullptr);
    // This entry gives no tableType, so Grid is the default kind, while tableType 1 above gave
    // Pages.
    EXPECT_EQ(grid->tableKind(), TableView::Kind::Grid);
    EXPECT_EQ(grid->spacing().horizontal, TableView::Horizontal::Center);
    // Nothing in the entry sets a gap, so 50 is the default that itemsMarginX replaced with 20 in
    // the first table.
    EXPECT_EQ(grid->spacing().gapX, 50);
}

TEST_F(CustomLayoutTest, BadPropsFailTheLayout) {
    struct Case {
        std::string entry;
        // A piece of the expected message: the end of the property's path with its closing quote,
        // then mostly the start of the complaint. Changing the wording of a loader message means
        // changing it here too.
        std::string fault;
    } cases[] = {
        {R"({"kind": "RichText", "name": "t", "props": {"fontSize": "big"}})",
         "props.fontSize\": must be a number"},
        {R"({"kind": "RichText", "name": "t", "props": {"text": 5}})", "props.text\": must be a string"},
        {R"({"kind": "RichText", "name": "t", "props": {"outline": {"color": [0, 0, 0]}}})",
         "props.outline\""},
        {R"({"kind": "RichText", "name": "t", "props": {"size": 3}})", "props.size\": unknown property"},
        {R"({"kind": "TableView", "name": "t", "props": {"horizontal": "middle"}})",
         "props.horizontal\": must be one"},
        {R"({"kind": "TableView", "name": "t", "props": {"tableType": 0.5}})",
         "props.tableType\": must be a whole"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(load(c.entry)) << c.entry;
        // Stops the test before front() is called on an empty list; the cases after a failing one
        // are then not run.
        ASSERT_FALSE(errors.empty()) << c.entry;
        EXPECT_NE(errors.front().find(c.fault), std::string::npos) << errors.front();
    }
}

}  // namespace

// The fixture's unnamed namespace is still visible here, so this test belongs to the same suite as
// those above.
TEST_F(CustomLayoutTest, SpineExBuildsThePlayerAndStartsItsFirstAnimation) {
    auto built = load(R"({"name": "Hero", "kind": "SpineEx", "props": {"skeleton": "images/battle/z7_player.json",
                          "atlas": "images/battle/z7_player.atlas", "animation": "idle"}})");
    ASSERT_TRUE(built) << (errors.empty() ? "" : errors[0]);
    auto* hero = dynamic_cast<engine::skeleton::SkeletonNode*>(built->root->childByName("Hero").get());
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->isLoaded());
    // The test starts no animation by hand, so "idle" can only come from the "animation" property.
    EXPECT_EQ(hero->currentAnimation(1), "idle");

    // An animation name that cannot be used fails the whole layout, and the first error has to
    // point at that property, even though this entry names no atlas either.
    EXPECT_FALSE(load(R"({"name": "M", "kind": "SpineEx", "props": {"skeleton": "images/battle/z7_diren.json",
                          "animation": "dance"}})"));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("props.animation"), std::string::npos) << errors[0];
    // Without a skeleton the node is refused as well; only the refusal is checked, not its
    // message.
    EXPECT_FALSE(load(R"({"name": "M", "kind": "SpineEx", "props": {}})"));
}
