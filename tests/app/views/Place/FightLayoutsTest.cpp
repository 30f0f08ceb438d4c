// Every node the dungeon, rope, fight, loot, death and robber views address is
// in their layouts, and the ranges they play exist.

#include "engine/layout/Timeline.h"
#include "support/screens/FightSceneStage.h"

namespace {

// Builds each listed screen through the app's createView and looks up by name the nodes and
// animation ranges that its view relies on. The names are plain strings, so renaming a node or
// range in a layout breaks no build and shows up here instead. A screen that gains a newly
// addressed node needs that name added to its case.
class FightLayoutsTest : public fight_test::FightSceneStage {};

TEST_F(FightLayoutsTest, AddressedNodesAndRangesExist) {
    start();
    struct Case {
        std::string screen;
        std::vector<std::string> names;
        std::vector<std::string> ranges;
    };
    // An empty range list, as for Place.Dungeon, means the range loop does not run, so that
    // screen's animation is never asked for.
    const std::vector<Case> cases{
        {"Place.Dungeon",
         {"BG",      "Panel_1", "Image_1", "Text_1",  "Text_3",    "txtDeepest", "txtStair",
          "Text_2",  "txtRoom", "Image_2", "txtDesc", "btnSearch", "btnJump",    "btnList",
          "Panel_5", "Item1",   "Item2",   "Item3",   "Item4",     "Item5",      "Item6"},
         {}},
        {"Place.DungeonItem", {"Node_1", "Button"}, {"open", "close"}},
        {"Dialog.JumpDungeonDialog",
         {"ly", "BG", "Panel_1", "FileNode_2", "btnClose", "Desc", "btnOK", "FileNode_1"},
         {"show", "close"}},
        {"Dialog.FightDialog",
         {"ly",       "mstPanel",   "mstPrefixName", "mstName",   "mstHPPro", "mstHP",    "mstMaxHP",
          "mstatk",   "mstAttack",  "Mst",           "Hero",      "myPanel",  "Text_4_0", "HPPro",
          "HP",       "MaxHP",      "myatk",         "Attack",    "Text_25",  "Weapon",   "btnPrev",
          "btnNext",  "btnPrev_di", "btnNext_di",    "Text_28_0", "Require",  "Text_26",  "RunChance",
          "btnClose", "btnAttack"},
         {"show", "close"}},
        {"Dialog.VictoryDialog",
         {"ly", "BG", "Panel_1", "FileNode_1", "Text_13", "btnClose", "ItemList", "btnGet", "Desc"},
         {"show", "close"}},
        {"Dialog.DeathDialog",
         {"ly", "BG", "Panel_10", "Image_3", "Text_1", "death", "Text_1_0", "Reason", "btnLoad", "btnNewGame",
          "btnResurrect", "Text_2", "Fenxiang", "Share", "Sharetext", "DialogTop"},
         {"show", "close"}},
        {"Dialog.RobberDialog",
         {"ly", "BG", "Panel_1", "FileNode_1", "Text_13", "btnClose", "layFight", "Desc1", "btnFight",
          "layRobber", "Desc2", "ItemList", "btnOK"},
         {"show", "close"}},
    };
    for (const auto& c : cases) {
        auto view = app->createView(c.screen);
        // A missing node is reported and the loop goes on, so one run lists the absent names
        // together, each with its screen.
        for (const auto& name : c.names) EXPECT_NE(view->ui(name), nullptr) << c.screen << ": " << name;
        for (const auto& range : c.ranges) {
            const engine::layout::TimelineRange* r = view->getResourceUI()->animation()->range(range);
            // Unlike the node check this one is fatal: the first missing range ends the test, and
            // the cases after it are not looked at.
            ASSERT_NE(r, nullptr) << c.screen << ": " << range;
        }
    }
}

}  // namespace
