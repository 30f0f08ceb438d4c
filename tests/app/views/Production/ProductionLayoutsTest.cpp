// Every node the production screens address is in their layouts (a misspelt
// name would go unseen: the views skip a missing node), and the dialogs' fades exist.

#include "ProductionStage.h"
#include "engine/layout/Timeline.h"

namespace {

// Creates each production screen, row and dialog by its layout name and looks up the listed nodes,
// and for dialogs the named animation ranges. The names are kept by hand in the table, so a node
// that a view starts to address needs an entry here to be covered. Shared names sit in base lists
// that the entries extend.
class ProductionLayoutsTest : public production_test::ProductionStage {};

TEST_F(ProductionLayoutsTest, AddressedNodesAndRangesExist) {
    const std::vector<std::string> shell{"BG", "FileNode_2", "Text_13", "btnClose", "Panel_1", "List"};
    // Takes its argument by value and appends the shell names to that copy, leaving the shell list
    // as it was. For Alchemy.AlchemyView, 3 own names and 6 shell names give 9 to look up.
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.end(), shell.begin(), shell.end());
        return extra;
    };
    const std::vector<std::string> needsPlate{"ly",       "BG",     "Panel_5", "FileNode_1", "Text_13",
                                              "btnClose", "Desc",   "btnOK",   "Numtxt",     "Text_2_0",
                                              "Require",  "Text_3", "Time"};
    // Starts as a copy of the 13 names both confirm dialogs share and adds 5 that only
    // Dialog.CompleteDialog is checked for, 18 in all.
    std::vector<std::string> production = needsPlate;
    for (const char* name : {"Num", "TypeDesc", "Type", "effect", "TableView"}) production.push_back(name);
    // Holds strings and vectors by value because some name lists are put together at run time.
    struct Case {
        std::string screen;
        std::vector<std::string> names;
        std::vector<std::string> ranges;
    };
    const std::vector<Case> cases{
        {"Cook.CookView",
         {"BG", "Panel_5", "FileNode_2", "Text_13", "btnClose", "Panel_32", "TabList", "Panel_1", "Text_1",
          "Text_2", "lvContent", "Tips"},
         {}},
        {"Cook.CookItem", {"Btn", "lyLeft", "imgDone", "lyRight", "txtName", "rtxtRequire"}, {}},
        {"Dialog.CookDialog",
         {"ly", "BG", "Panel_5", "FileNode_1", "Text_13", "btnClose", "ndItem1", "Text_8_0", "ndItem2",
          "Text_8", "ndItemGet", "Panel_6", "time", "txtTime", "ndNumAddDec", "btnOK"},
         {"show", "close"}},
        {"Dialog.CompleteDialog", production, {"show", "close"}},
        {"Dialog.CompleteDialog1", needsPlate, {"show", "close"}},
        {"Make.MakeView", with({"make", "TabList", "Text_1", "Text_2"}), {}},
        {"Magic.MagicView", with({"make", "TabList", "Text_1", "Text_3", "Text_2"}), {}},
        {"Alchemy.AlchemyView", with({"Panel_16", "Name", "Time", "Need"}), {}},
        {"Science.ScienceView", with({"ly", "science", "TabList", "Text_1", "Text_2"}), {}},
        {"Make.MakeItem", {"Btn", "Name", "Time", "tvRichText", "Desc", "Info"}, {}},
        {"Magic.MagicItem", {"Btn", "Name", "Time", "Require", "Info"}, {}},
        {"Alchemy.AlchemyItem", {"Btn", "Name", "Time", "Require", "Desc", "Info"}, {}},
        {"Science.ScienceItem", {"Btn", "Name", "Image_1", "Require", "Info", "Time", "Desc"}, {}},
        {"Crop.CropView", with({"Panel_2", "top", "Box", "btnL", "btnR", "Name", "Text_3", "Text_1"}), {}},
        {"Alco.AlcoView",
         with({"Panel_2", "Panel_3", "top", "Box", "btnL", "btnR", "Acquire", "Time", "Need"}),
         {}},
        {"Crop.CropItem", {"Btn", "ItemGet", "TimeMax", "tvRichText", "Require"}, {}},
        {"Alco.AlcoItem", {"Btn", "ItemGet", "TimeMax", "Require"}, {}},
    };
    for (const Case& c : cases) {
        // A view that cannot be created stops the test, as the lookups below would go through a
        // null pointer; a missing name or range is only recorded, so one run reports them all.
        auto view = app->createView(c.screen);
        ASSERT_NE(view, nullptr) << c.screen;
        for (const auto& name : c.names) EXPECT_NE(view->ui(name), nullptr) << c.screen << ": " << name;
        // The animation is reached only for cases that name a range, so layouts without one need
        // no timeline.
        for (const auto& range : c.ranges)
            EXPECT_NE(view->getResourceUI()->animation()->range(range), nullptr) << c.screen << ": " << range;
    }
}

}  // namespace
