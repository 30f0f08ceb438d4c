// Every node the shared widgets address by name exists in their own layouts,
// hidden ones included, and is found without entering an embedded view.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/views/Common/PlayerState.h"

namespace {

class CommonLayoutsTest : public common_widgets_test::CommonStage {};

TEST_F(CommonLayoutsTest, EveryNodeEachWidgetAddressesIsInItsLayout) {
    start();
    const std::vector<std::pair<std::string, std::vector<std::string>>> widgets = {
        {"Common.PlayerState", {"Panel", "Panel_1", "Sprite_3", "value", "name", "icon"}},
        {"Common.NumUpDown", {"Num", "Add", "Dec"}},
        {"Common.ItemList", {"Panel_4", "richText"}},
        {"Common.ItemList_Place", {"Panel_4", "richText"}},
        {"Common.ItemType", {"Panel_4", "richText"}},
    };
    for (const auto& [screen, names] : widgets) {
        auto view = app->createView(screen);
        for (const auto& name : names) EXPECT_NE(view->ui(name), nullptr) << screen << ": " << name;
    }
}

TEST_F(CommonLayoutsTest, HostsFindThePlatesNodesButNotTheInsidesOfEmbeddedViews) {
    start();
    for (const std::string layout : {"PlateHost.Large", "PlateHost.Tall", "PlateHost.Small"}) {
        auto host = app->createView("Common.ItemList", layout);  // any class: only the layout matters
        EXPECT_NE(host->ui("Text_13"), nullptr) << layout;
        EXPECT_NE(host->ui("btnClose"), nullptr) << layout;
    }
    // A gauge embedded in a layout keeps its nodes to itself.
    auto cell = app->createView("Common.ItemList", "PlateHost.WithGauge");
    EXPECT_NE(cell->ui("Player_HP"), nullptr);
    EXPECT_EQ(cell->ui("value"), nullptr);
    EXPECT_EQ(cell->ui("Sprite_3"), nullptr);
    sceneView->addChild(cell->nodePtr());  // on entry the gauge reads its key from the embedding user data
    EXPECT_EQ(cell->ui<views::PlayerState>("Player_HP")->key(), "hp");
}

}  // namespace
