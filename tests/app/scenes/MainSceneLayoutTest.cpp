// Every node the main scene and the stand-in address by name is in their
// layouts, hidden ones included, and the scene's lookup never reaches into the
// views its layout embeds (gauges, marquee, reward icon, badges).

#include "support/screens/MainSceneStage.h"

namespace {

class MainSceneLayoutTest : public main_scene_test::MainSceneStage {};

// A name missing from the layout gives a null lookup. Keep this list in step with the layout: a
// renamed node shows up here by name instead of as a null pointer in the code that uses it.
TEST_F(MainSceneLayoutTest, EveryAddressedNodeExists) {
    auto& scene = enter();
    const std::vector<std::string> names{"Scene",
                                         "Image_3",
                                         "Panel_1",
                                         "Main",
                                         "DialogBottom",
                                         "Top",
                                         "ZouMaDeng",
                                         "FileNode_1",
                                         "DialogStatue",
                                         "Panel_bottom",
                                         "Bottom",
                                         "DialogTop",
                                         "DialogCharge",
                                         "Image_1",
                                         "Player_HP",
                                         "Player_Full",
                                         "Player_Moist",
                                         "Player_PS",
                                         "Player_San",
                                         "Player_Temp",
                                         "Player_time",
                                         "seasonPic",
                                         "day",
                                         "dayDesc",
                                         "clock",
                                         "hour",
                                         "hourDesc",
                                         "Setting",
                                         "ImgReturn",
                                         "Return",
                                         "FileNode_2",
                                         "log",
                                         "ListMessage",
                                         "Message",
                                         "Image_7",
                                         "Bottom_0",
                                         "btnMemory",
                                         "btnStatue",
                                         "btnPackage",
                                         "btnAchievement",
                                         "TextMemory",
                                         "TextStatue",
                                         "TextPackage",
                                         "TextAchievement",
                                         "infoMemory",
                                         "infoStatue",
                                         "infoAchievement"};
    for (const auto& name : names) {
        // The root answers through the layout, every other node by lookup.
        const bool found =
            name == "Scene" ? scene.getResourceUI()->root()->name() == "Scene" : scene.ui(name) != nullptr;
        // The check does not stop the loop, so one run reports all the missing names.
        EXPECT_TRUE(found) << name;
    }
    // The view is only created, not opened in a layer, so these names are looked up in its own
    // layout and not in the scene's.
    auto placeholder = app->createView("Test.Top");
    for (const char* name : {"Mask", "Text_13", "btnClose", "ScreenName"})
        EXPECT_NE(placeholder->ui(name), nullptr) << name;
}

TEST_F(MainSceneLayoutTest, TheLookupStopsAtEmbeddedViews) {
    // Names such as "icon" or "value" are too common to be unique across embedded views. If the
    // lookup went into them, a scene asking for a name of its own could be handed a node from
    // inside a gauge or a badge.
    auto& scene = enter();
    // Nodes of the gauge, the marquee, the reward icon and the badges.
    for (const char* inner : {"value", "icon", "Sprite_3", "Txt", "lvBtn", "Sprite_1", "Text_1"})
        EXPECT_EQ(scene.ui(inner), nullptr) << inner;
    // The boundary lies inside the embedded view, not before it: the view itself is found under
    // the name the scene's layout gives it, with its own class, and its key shows that it is the
    // gauge meant.
    EXPECT_NE(scene.ui<views::PlayerState>("Player_San"), nullptr);
    EXPECT_EQ(scene.ui<views::PlayerState>("Player_San")->key(), "san");
}

TEST_F(MainSceneLayoutTest, TheLayersStackInTheirOrderAndPlaces) {
    auto& scene = enter();
    const std::vector<std::string> order{"Main",      "DialogBottom", "Top",
                                         "ZouMaDeng", "DialogStatue", "Panel_bottom",
                                         "Bottom",    "DialogTop",    "DialogCharge"};
    std::vector<std::string> names;
    for (const auto& child : scene.ui("Panel_1")->children()) names.push_back(child->name());
    // The comparison is exact, so a swapped pair, a missing layer or an extra child of Panel_1
    // fails. A new layer has to be entered here at its place in the stack.
    EXPECT_EQ(names, order);
    // The layer's box in Panel_1, which fills the design size.
    auto box = [&](const char* name) {
        const engine::Node& n = *scene.ui(name);
        const auto size = n.contentSize();
        const auto at = n.position();
        const auto anchor = n.anchorPoint();
        return engine::Rect{at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width,
                            size.height};
    };
    // Heights count from the bottom of the 1920 design height. Main reaches from 439.968 to
    // 439.968 + 1300.032 = 1740, which leaves 180 above it.
    EXPECT_NEAR(box("Main").size.height, 1300.032, 0.01);
    EXPECT_NEAR(box("Main").origin.y, 439.968, 0.01);
    EXPECT_NEAR(box("Top").maxY(), 1920 - 50, 0.01);
    EXPECT_NEAR(box("ZouMaDeng").maxY(), 1920, 0.01);
    EXPECT_NEAR(box("Panel_bottom").origin.y, 0, 0.01);
    // DialogBottom ends at 1735.872 and DialogStatue at 1725.888, both a little below the upper
    // edge of Main at 1740.
    EXPECT_NEAR(box("DialogBottom").maxY(), 1920 - 184.128, 0.1);
    EXPECT_NEAR(box("DialogStatue").maxY(), 1920 - 194.112, 0.1);
}

}  // namespace

namespace {

class WideScreenLayoutTest : public main_scene_test::MainSceneStage {};

TEST_F(WideScreenLayoutTest, OnlyTheMainAreaTheNoticeStripAndTheFullScreenLayersWiden) {
    // The size is set before the scene is entered, so that the layout is fitted to it from the
    // start. At 1296 the screen is 216 wider than the 1080 of the design.
    engine::director().setVisibleSize({1296, 1800});
    auto& scene = enter();
    for (const char* wide : {"Main", "ZouMaDeng", "Bottom", "DialogTop", "DialogCharge"})
        EXPECT_NEAR(scene.ui(wide)->contentSize().width, 1296, 0.01) << wide;
    for (const char* centred : {"Top", "DialogBottom", "DialogStatue", "Panel_bottom"}) {
        const engine::Node& n = *scene.ui(centred);
        EXPECT_NEAR(n.contentSize().width, 1080, 0.01) << centred;
        // This is the x of the layer's middle whatever its anchor: with anchor 0 at x 108 it gives
        // 108 + 0.5 * 1080 = 648, and with anchor 0.5 the position itself must be 648. That is
        // half of 1296, so 108 stays free on each side.
        EXPECT_NEAR(n.position().x + (0.5f - n.anchorPoint().x) * n.contentSize().width, 648, 0.01)
            << centred;
    }
}

}  // namespace
