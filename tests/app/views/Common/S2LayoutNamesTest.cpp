// Every node name the tab strip, button row, badges, quest icon, pointer,
// portrait, reward icon and box strip address is in their layouts (hidden ones too).

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/views/Common/Remind.h"

namespace {

// Nothing is added to the common stage; the test starts it itself and only needs screens that can
// be created by name.
class WidgetLayoutNamesTest : public common_widgets_test::CommonStage {};

TEST_F(WidgetLayoutNamesTest, AddressedNodesExist) {
    start();
    struct Case {
        const char* screen;
        // Without a value the screen loads its usual layout. The badge is listed three times
        // because it can be built from two other layouts, each with its own set of nodes.
        std::optional<std::string> layout;
        std::vector<std::string> names;
    };
    // A node renamed in a layout has to be renamed here and in the widget that looks it up. Only
    // its existence is checked, not its type or whether it is visible.
    const std::vector<Case> cases{
        {"Common.GroupButton", std::nullopt, {"List", "Button1", "ButtonName", "Info"}},
        {"Common.ListButton", std::nullopt, {"List", "Button1"}},
        {"Common.Remind", std::nullopt, {"Sprite_1", "Sprite_1_0", "Text_1"}},
        {"Common.Remind", views::Remind::kFlashLayout, {"Sprite_1", "Sprite_1_0", "Text_1"}},
        {"Common.Remind", views::Remind::kNewLayout, {"Image_1"}},
        {"Common.QuestIcon", std::nullopt, {"Accept", "NotDone", "Done"}},
        {"Common.Guide", std::nullopt, {"sp"}},
        {"Common.ProfessionItem", std::nullopt, {"frame_1", "img", "islock"}},
        {"Common.ShopButton", std::nullopt, {"lvBtn"}},
        {"Common.ItemGetList",
         std::nullopt,
         {"Panel_4", "Image_1", "box", "Image_3", "Image_2", "btnL", "btnR"}},
    };
    for (const auto& c : cases) {
        // Each entry gets a new view, so names found in one layout cannot hide a gap in another.
        auto view = app->createView(c.screen, c.layout);
        for (const auto& name : c.names)
            EXPECT_NE(view->ui(name), nullptr) << c.screen << " " << c.layout.value_or("") << ": " << name;
    }
}

}  // namespace
