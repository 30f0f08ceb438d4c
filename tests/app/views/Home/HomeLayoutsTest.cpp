// Every node the home, tile, advert, footprint, confirmation and build-list
// views address is in their layouts, and the animations they play exist.

#include <gtest/gtest.h>

#include "app/models/staticData/StaticData.h"
#include "engine/layout/Timeline.h"
#include "support/screens/HomeStage.h"

namespace {

// Creates each listed view from its layout and checks that the named nodes and animation ranges
// can be found in it. The table starts with fixed entries and is extended from the static building
// data, so a building row with its own tile layout is covered without a change here.
class HomeLayoutsTest : public home_test::HomeStage {};

TEST_F(HomeLayoutsTest, AddressedNodesAndRangesExist) {
    newGame();
    struct Case {
        std::string screen;
        // Left empty, no layout is named and createView is given the screen alone to go by;
        // otherwise the tile is built from the named layout.
        std::optional<std::string> layout;
        std::vector<std::string> names;
        std::vector<std::string> ranges;
    };
    std::vector<Case> cases{
        {"Home.HomeView", std::nullopt, {"Build", "homeback_1", "FileNode_1", "btnGo", "btnAD"}, {}},
        {"Home.HomeItem", std::nullopt, {"Btn", "Info", "Text_1"}, {}},
        {"Home.AD", std::nullopt, {"btnAD", "Sprite_1", "Sprite_2"}, {"on", "off"}},
        {"Home.foot",
         std::nullopt,
         {"foot", "foot_di", "foot_guang", "foot_r_skill", "foot_l_skill", "foot_1", "foot_2", "foot_3",
          "foot_4"},
         {"loop"}},
        {"Dialog.BuildInformation",
         std::nullopt,
         {"ly", "BG", "Panel_5", "FileNode_1", "Text_13", "btnClose", "BuildDesc", "Image_67", "xiaohao",
          "BuildNeed", "Time", "BuildTime", "btnBuild"},
         {"show", "close"}},
        {"Dialog.UpdateDialog",
         std::nullopt,
         {"ly", "BG", "Panel_7", "FileNode_1", "Text_13", "btnClose", "Desc", "Image_67", "Text_2_0",
          "Require", "Text_2_0_0", "Time", "btnOK"},
         {"show", "close"}},
        {"Build.BuildView", std::nullopt, {"List"}, {}},
        {"Build.BuildItem",
         std::nullopt,
         {"Image_1", "Name", "Text_2", "Require", "Text_3", "Time", "Desc", "Btn"},
         {}},
    };
    for (const auto& entry : staticData::get().building) {
        // Rows without a layout of their own are skipped. The building tiles need Icon and Name,
        // which the plain HomeItem entry above does not list.
        if (entry.row.node)
            cases.push_back({"Home.HomeItem", *entry.row.node, {"Btn", "Icon", "Name", "Info"}, {}});
    }
    for (const auto& c : cases) {
        auto view = game->app->createView(c.screen, c.layout);
        const std::string where = c.screen + " " + c.layout.value_or("");
        // EXPECT lets the loop go on, so one run reports all missing names.
        for (const auto& name : c.names) EXPECT_NE(view->ui(name), nullptr) << where << ": " << name;
        for (const auto& range : c.ranges) {
            const engine::layout::TimelineRange* r = view->getResourceUI()->animation()->range(range);
            // ASSERT, because the range is dereferenced on the next line.
            ASSERT_NE(r, nullptr) << where << ": " << range;
            // A range may end on the timeline's last frame but not beyond it: one ending at 30 in
            // a timeline of 20 fails.
            EXPECT_LE(r->last, view->getResourceUI()->animation()->duration()) << where << ": " << range;
        }
    }
}

}  // namespace
