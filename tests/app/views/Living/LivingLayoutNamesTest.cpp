// Every node name the living-facility and time screens address is in their
// layouts, once, and each screen can be created by its name; the fading dialogs
// have both ranges.

#include "engine/layout/Timeline.h"
#include "support/screens/LivingStage.h"

namespace {

// Creates each screen by its name and compares its node tree and animation ranges with a table of
// what the code relies on. Each name must be found by the view's own lookup and also occur exactly
// once in a count of the tree, since a lookup alone would not reveal a duplicate. Renaming a node
// in a layout therefore means changing this table along with the code that uses the name.
class LivingLayoutNamesTest : public living_test::LivingStage {};

// How often a name occurs in a view's own tree (embedded views are not entered).
int occurrences(const engine::Node& node, const std::string& name, bool root = true) {
    // An embedded view counts by its own name, but its children are skipped. The root is exempt
    // from that stop, being a view itself; otherwise the count would end at the first node. A row
    // view named "Btn" inside a screen adds 1 for "Btn" and nothing for the nodes within it.
    int found = node.name() == name ? 1 : 0;
    if (!root && dynamic_cast<const mvc::View*>(&node)) return found;
    for (const auto& child : node.children()) found += occurrences(*child, name, false);
    return found;
}

TEST_F(LivingLayoutNamesTest, AddressedNodesExistOnceAndFadingDialogsHaveTheirRanges) {
    enter();
    // Shared by both bed screens, which differ only in the few names added in their table rows.
    const std::vector<std::string> bed{"BG",         "Text_13", "btnClose",  "Text_1",  "wakeTime",
                                       "Text_2_0_1", "level",   "Time",      "itemGet", "itemGet_1",
                                       "Text_2",     "Require", "CheckWood", "Time_0",  "btnList"};
    // Takes the list by value, so the additions for one screen do not leak into the shared list or
    // into the next row.
    auto with = [](std::vector<std::string> names, std::initializer_list<const char*> more) {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    // The tank's panels appear in the washroom screen as well as in the separate item dialog, so
    // both rows build on this list.
    const std::vector<std::string> tankPanels{"Panel_update", "Desc",  "Text_2_0", "Require",
                                              "Text_2_0_0",   "Time",  "lvBtn",    "Panel_MarshGas",
                                              "describe",     "TVBox", "Text_8",   "ndHolderPlaceMarshGas"};
    struct Case {
        const char* screen;
        std::vector<std::string> names;
        // Whether the layout has the "show" and "close" ranges; false demands that both are
        // absent, not merely unused.
        bool fades;
    };
    const std::vector<Case> cases{
        {"Dialog.WaitDialog", {"BG_0", "BG", "NowLoading", "Loading", "Panel_1", "loadingman"}, false},
        {"Sleep.SleepView", with(bed, {"Text_2_0_0", "PanelNormal"}), false},
        {"Sleep.SleepView_Need", with(bed, {"Panel_6_0", "PanelNormal"}), false},
        {"Toilet.ToiletView",
         with(tankPanels, {"BG", "Text_13", "btnClose", "lyContentShit", "TVBox2", "btnShit", "btnOK",
                           "cooldown", "lyMarshGas", "Name"}),
         false},
        {"Toilet.ToiletItem", with(tankPanels, {"ly", "BG", "Panel_7", "Text_13", "btnClose", "btnOK"}),
         true},
        {"Toilet.ShitItem", {"Text_1", "Require", "Text_2", "Reveive", "Text_3", "Time"}, false},
        {"Toilet.ShowerItem", {"Text_1", "Require", "Text_2", "Reveive", "Text_3", "Time"}, false},
        {"Well.WellBoxView",
         {"BG", "Text_13", "btnClose", "txtWellLevel", "level", "txtWellProduction", "production", "curwater",
          "waternum", "btnList"},
         false},
        {"Well.WellItem",
         {"BG", "Panel_7", "Text_13", "btnClose", "Panel_update", "Desc", "Text_2_0", "Require", "Text_2_0_0",
          "Time", "btnOK", "Panel_shower", "btnShower", "lyContentShower", "cooldown_1"},
         true},
        {"Trap.TrapView",
         {"BG", "Text_13", "btnClose", "top", "Box", "btnL", "btnR", "Text_1", "Text_3", "Text_2", "List"},
         false},
        {"Trap.TrapItem", {"Btn", "Require", "Chance", "ItemGet", "Name"}, false},
        {"Dialog.TimeDialog", {"ly", "BG", "Panel_1", "Text_13", "btnClose", "List", "TabList"}, true},
        {"Dialog.TimeItem", {"Name", "Desc", "seasonPic", "clock"}, false},
        {"Dialog.TempDialog", {"ly", "BG", "Panel_1", "Text_13", "btnClose", "List"}, true},
        {"Dialog.TempItem", {"Name", "Desc"}, false},
        {"Dialog.StatueDialog",
         {"ly", "BG", "Panel_1", "Text_13", "btnClose", "Desc", "time", "from", "to", "hour"},
         true},
        {"Dialog.WarningDialog", {"BG", "setting", "Desc2", "btnClose", "btnOK"}, false},
        {"Dialog.DaiRuDialog",
         {"BG", "story1", "story2", "story3", "story4", "story5", "story6", "story7", "story8",
          "continueAnimation", "Panel_11", "lyMask", "lyMask1"},
         true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<mvc::View> view;
        // The view is declared outside the macro because it is assigned within it and needed
        // afterwards. A screen that cannot be created ends the test here, with the console output
        // in the message.
        ASSERT_NO_THROW(view = app->createView(c.screen)) << c.screen << ::testing::PrintToString(console);
        for (const std::string& name : c.names) {
            EXPECT_NE(view->ui(name), nullptr) << c.screen << ": " << name;
            // Looks at the tree directly: with two nodes of one name the lookup above would still
            // succeed.
            EXPECT_EQ(occurrences(view->node(), name), 1) << c.screen << ": " << name << " must be unique";
        }
        const auto& timeline = view->getResourceUI()->animation();
        // Both ranges are held to the same flag, so a layout with only one of them fails whichever
        // value its row has.
        for (const char* range : {"show", "close"})
            EXPECT_EQ(timeline->hasRange(range), c.fades) << c.screen << ": " << range;
    }
}

}  // namespace
