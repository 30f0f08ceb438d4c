// The tab strip's pictures: over a small icon set of our own, a tab given an icon draws it
// inside the tab in its colour, its caption beside it, whole and uncovered, in Chinese and
// English and after the captions change; a tab without one keeps its centred caption.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/views/Common/GroupButton.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "support/IconPictures.h"

namespace {

namespace icons = engine::ui::icons;
using testing_support::hexColour;

// The tints are far apart, so pixels of one are not counted as the other. The same constants go
// into the icon map and the pixel checks, which keeps both sides in step.
constexpr engine::Color4B kFirst{230, 30, 30, 255};
constexpr engine::Color4B kSecond{30, 30, 230, 255};
// Pixels drawn per design unit: tabs are small, so the picture is drawn twice as large.
constexpr float kScale = 2;

// Installs a small icon set and map for the whole program, then renders the strip to pixels and
// compares the colours found in the boxes of icons and captions. The helpers bring all boxes into
// the strip's own space, the space of the picture.
class TabIconsTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        std::string error;
        std::shared_ptr<engine::ui::IconSet> set = testing_support::fixtureIconSet(&error);
        // A failed assertion here leaves SetUp early and the test body is skipped, while TearDown
        // still runs.
        ASSERT_TRUE(set) << error;
        // Only t.1 and t.2 get an entry. The test also asks for t.3, which has none, to cover a
        // tab without an icon.
        auto map = engine::ui::IconMap::parse(
            R"({"tabs": {"t.1": {"icon": "block", "tint": ")" + hexColour(kFirst) +
                R"("}, "t.2": {"icon": "block", "tint": ")" + hexColour(kSecond) + R"("}}})",
            "map.json", {}, &error);
        ASSERT_TRUE(map) << error;
        // The icons have to be in place before the test looks up its textures by key.
        icons::install(set, std::make_shared<engine::ui::IconMap>(std::move(*map)));
        start();
    }
    void TearDown() override {
        // The set and the map are global, so they are taken out again for the tests that follow.
        icons::install(nullptr, nullptr);
        engine::ui::setTheme(nullptr);
        CommonStage::TearDown();
    }
    // A node's box in the strip's space, where the picture is taken.
    engine::Rect boxOf(views::GroupButton& strip, engine::Node& node) const {
        const engine::Vec2 a = strip.node().convertToNodeSpace(node.convertToWorldSpace({0, 0}));
        const engine::Vec2 b = strip.node().convertToNodeSpace(
            node.convertToWorldSpace({node.contentSize().width, node.contentSize().height}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The box of a caption's written lines in the strip's space.
    engine::Rect textOf(views::GroupButton& strip, engine::ui::Label& caption) const {
        engine::Rect r = caption.lineRect(0);
        for (size_t i = 1; i < caption.lines().size(); ++i) {
            const engine::Rect l = caption.lineRect(i);
            // The new left and lower edges are worked out before r is overwritten, since its old
            // right and upper edges are still needed for the size. Lines from 10 to 50 and from 5
            // to 40 join to 5 to 50, a width of 45.
            const float x0 = std::min(r.minX(), l.minX()), y0 = std::min(r.minY(), l.minY());
            r = {x0, y0, std::max(r.maxX(), l.maxX()) - x0, std::max(r.maxY(), l.maxY()) - y0};
        }
        const engine::Vec2 a =
            strip.node().convertToNodeSpace(caption.convertToWorldSpace({r.minX(), r.minY()}));
        const engine::Vec2 b =
            strip.node().convertToNodeSpace(caption.convertToWorldSpace({r.maxX(), r.maxY()}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Allows one design unit on each side for rounding.
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.minX() >= outer.minX() - 1 && inner.maxX() <= outer.maxX() + 1 &&
               inner.minY() >= outer.minY() - 1 && inner.maxY() <= outer.maxY() + 1;
    }
};

TEST_F(TabIconsTest, AnIconIsDrawnInsideItsTabInItsTintBesideAnUncoveredCaption) {
    auto strip = app->createViewAs<views::GroupButton>("Common.GroupButton");
    sceneView->addChild(strip->nodePtr());
    // Set once, before any captions exist. Both caption lists must then pick the icons up without
    // a second call.
    strip->setIcons({icons::textureOr("tabs", "t.1", ""), icons::textureOr("tabs", "t.2", ""),
                     icons::textureOr("tabs", "t.3", "")});
    struct Captions {
        const char* language;
        std::vector<std::string> texts;
    };
    // The English list is set last and is longer: the icons stay across caption changes.
    const Captions lists[] = {{"cn", {"昼夜", "四季", "其他"}}, {"en", {"Day", "Seasons", "Other"}}};
    const engine::Color4B tints[] = {kFirst, kSecond};
    for (const Captions& list : lists) {
        SCOPED_TRACE(list.language);
        strip->setList(list.texts);
        ASSERT_EQ(strip->tabs().size(), 3u);
        // The strip measures 585 by 79 units and is drawn at 1170 by 158 pixels.
        const engine::Size design{3 * 195, 79};
        auto image = engine::renderToPixels(strip->node(), design, static_cast<int>(design.width * kScale),
                                            static_cast<int>(design.height * kScale));
        ASSERT_TRUE(image);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            engine::ui::Button& tab = *strip->tabs()[i];
            auto* caption = dynamic_cast<engine::ui::Label*>(tab.childByName("ButtonName").get());
            auto icon = tab.childByName("TabIcon");
            ASSERT_TRUE(caption && icon);
            ASSERT_FALSE(caption->lines().empty());
            const engine::Rect whole = boxOf(*strip, tab);
            const engine::Rect text = textOf(*strip, *caption);
            EXPECT_TRUE(inside(text, whole)) << "the caption leaves its tab: " << caption->string();
            EXPECT_EQ(caption->lines().size(), 1u) << caption->string();
            // The colour as displayed is used, because this is what ends up in the pixels.
            const engine::Color3B ink = caption->displayedColor();
            EXPECT_GT(
                testing_support::pixelsOf(*image, text, {ink.r, ink.g, ink.b, 255}, design.height, kScale),
                20)
                << "caption not written";
            if (i == 2) {
                EXPECT_FALSE(icon->isVisible()) << "a tab without an icon keeps its plain look";
                // The sum of both edges is twice the centre, so a difference of 4 allows the text
                // to be 2 units off centre.
                EXPECT_NEAR(text.minX() + text.maxX(), whole.minX() + whole.maxX(), 4)
                    << "and its centred caption";
                // What follows holds only for tabs with an icon, and tints has just two entries,
                // so index 2 would read past its end.
                continue;
            }
            ASSERT_TRUE(icon->isVisible());
            const engine::Rect drawn = boxOf(*strip, *icon);
            EXPECT_TRUE(inside(drawn, whole)) << "the icon leaves its tab";
            // At least a sixth of the icon's box must carry the tint. A box of 40 by 40 units
            // covers 6400 pixels at this scale and needs more than 1066 of them.
            EXPECT_GT(testing_support::pixelsOf(*image, drawn, tints[i], design.height, kScale),
                      drawn.size.width * drawn.size.height * kScale * kScale / 6)
                << "icon not drawn in its tint";
            // Not one pixel in the tint may lie within the text's box; this checks the picture
            // itself, while the next line checks the positions.
            EXPECT_EQ(testing_support::pixelsOf(*image, text, tints[i], design.height, kScale), 0)
                << "the icon covers the caption";
            EXPECT_LE(drawn.maxX(), text.minX()) << "the caption starts beside the icon";
        }
    }
}

}  // namespace
