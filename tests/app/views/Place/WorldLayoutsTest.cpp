// Every node the world map, place, gathering, scavenging, travel and market views address is
// in their layouts, and the animations they play exist.

#include <gtest/gtest.h>

#include "WorldStage.h"
#include "engine/layout/Timeline.h"

namespace {

// Checks the string names that tie the world's views to their layouts. Each table entry is built
// through the app's createView, then every listed node is looked up by name and every listed range
// in the view's timeline. Both are found by string at run time, so a renamed node or range would
// otherwise surface only when a screen uses it. A view that starts to address another node needs
// that name added to its entry.
class WorldLayoutsTest : public world_test::WorldStage {};

TEST_F(WorldLayoutsTest, AddressedNodesAndRangesExist) {
    newGame();
    // `layout` replaces the view's own layout when set, as for the second PlacePoint entry;
    // nullopt keeps the default. An empty `ranges` means that no animation is looked up.
    struct Case {
        std::string screen;
        std::optional<std::string> layout;
        std::vector<std::string> names;
        std::vector<std::string> ranges;
    };
    // The nodes that the gathering and the scavenging dialog have in common.
    const std::vector<std::string> tray{"ly",       "BG",      "Panel_1", "FileNode_1", "Text_13", "btnClose",
                                        "ItemList", "btnList", "btnOK",   "btnGet",     "Require", "Time"};
    // Takes its list by value, so the shared names are appended to a copy and `tray` stays as it
    // is for the next entry.
    auto with = [&tray](std::vector<std::string> more) {
        more.insert(more.end(), tray.begin(), tray.end());
        return more;
    };
    const std::vector<Case> cases{
        {"Place.PlaceMap",
         std::nullopt,
         {"Panel", "ScrollView", "Scale", "Map", "Evening", "Night", "Bottom", "Ground", "Top", "NightLay"},
         {"tonight", "today", "toevening", "day", "night", "evening"}},
        {"Place.PlacePoint", std::nullopt, {"Panel_1", "Icon", "Name", "New"}, {"create", "idle"}},
        {"Place.PlacePoint", "Place.DungeonPoint", {"Panel_1", "Spine_1", "Name", "New"}, {"create", "idle"}},
        {"Place.PlaceMe", std::nullopt, {"P1", "Ring"}, {}},
        {"Place.PlaceEye", std::nullopt, {"eyes_1"}, {"show"}},
        {"Place.CityView", std::nullopt, {"BG", "Panel_1", "FileNode_2", "Text_13", "btnClose", "List"}, {}},
        {"Place.SingleItem",
         std::nullopt,
         {"Btn", "Text_1", "tvRichText", "Text_12", "questIcon", "Info"},
         {}},
        {"Dialog.KaiCaiDialog",
         std::nullopt,
         with({"Panel_1_0", "Image_67", "Text_2_0", "Text_2_0_0", "Text_2_0_2_0", "Text_2_0_2", "Text_2_0_1",
               "Amount", "GrowSpeed", "ItemGet"}),
         {"show", "close"}},
        {"Dialog.ShiHuangDialog",
         std::nullopt,
         with({"Panel_6", "Image_67", "collect", "tvRichText", "Text_2", "Text_2_1", "Desc", "Desc1"}),
         {"show", "close"}},
        {"Dialog.PlaceDescDialog",
         std::nullopt,
         {"BG", "Panel_5", "FileNode_1", "Text_13", "btnClose", "Desc", "btnOK", "time_0", "Panel_1",
          "Text_1", "Item1", "Item2", "Panel_1_0", "Text_2", "Item3", "Item4"},
         {"show", "close"}},
        {"Dialog.HomeDescDialog",
         std::nullopt,
         {"BG", "Panel_5", "FileNode_1", "Text_13", "btnClose", "Desc", "btnOK", "time_0"},
         {"show", "close"}},
        {"Place.MarketView", std::nullopt, {"List", "Panel_2", "Text_13"}, {}},
        {"Place.MarketItem", std::nullopt, {"Name", "Get", "Btn", "Panel_1"}, {}},
        {"Place.CityTitle", std::nullopt, {"Image_1", "Name", "Panel_1", "Require"}, {}},
    };
    for (const auto& c : cases) {
        auto view = game->app->createView(c.screen, c.layout);
        // The layout is part of the message because Place.PlacePoint is listed twice and a failure
        // must tell which one it was.
        const std::string where = c.screen + " " + c.layout.value_or("");
        for (const auto& name : c.names) EXPECT_NE(view->ui(name), nullptr) << where << ": " << name;
        for (const auto& range : c.ranges) {
            // The range belongs to the view's animation, so it is checked while `view` is alive. A
            // missing range ends the test, whereas missing names are all reported first.
            const engine::layout::TimelineRange* r = view->getResourceUI()->animation()->range(range);
            ASSERT_NE(r, nullptr) << where << ": " << range;
        }
    }
}

}  // namespace
