// Every node the quest pages, the completion page, the journal and its rows
// address is in their layouts, and the animations they play exist.

#include <gtest/gtest.h>

#include "QuestViewStage.h"
#include "engine/layout/Timeline.h"

namespace {

class QuestLayoutsTest : public quest_view_test::QuestViewStage {};

TEST_F(QuestLayoutsTest, AddressedNodesAndRangesExist) {
    // Without a layout the view is created on its screen name alone; the journal row passes one,
    // because a single screen serves three layouts. An empty ranges list is a claim too: such a
    // view must have neither a show nor a close range.
    struct Case {
        std::string screen;
        std::optional<std::string> layout;
        std::vector<std::string> names;
        std::vector<std::string> ranges;
    };
    // Nodes shared by the quest pages that go through with(). A name added here is demanded of
    // each of them, so a node that only some have belongs in their own lists.
    const std::vector<std::string> page{"ly", "BG", "Panel_1", "FileNode_1", "Text_13", "btnClose", "Desc"};
    // Takes its list by value and appends the shared names to that copy, so page stays unchanged
    // for the next case.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), page.begin(), page.end());
        return more;
    };
    const std::vector<std::string> fade{"show", "close"};
    const std::vector<std::string> row{"Image_5_0", "Name", "Desc", "questIcon"};
    auto rowWith = [&](std::vector<std::string> more) {
        more.insert(more.end(), row.begin(), row.end());
        return more;
    };
    const std::vector<Case> cases{
        {"Dialog.QuestNormal", std::nullopt, with({"btnOK"}), fade},
        {"Dialog.QuestGiveDialog", std::nullopt, with({"Panel_6", "Image_67", "Text_2", "ItemGet", "btnGet"}),
         fade},
        {"Dialog.QuestNeedItemDialog", std::nullopt,
         with({"Panel_6", "Image_67", "Text_2", "Require", "btnGive", "Desc1"}), fade},
        {"Dialog.QuestNeedGiveDialog", std::nullopt,
         with({"Panel_6", "Image_67", "Image_57", "Text_2", "Require", "Text_3", "ItemGet", "btnGive",
               "Desc1"}),
         fade},
        {"Dialog.QuestCampDialog", std::nullopt, with({"time", "btnOK", "btnLeave"}), fade},
        {"Dialog.QuestThiefDialog", std::nullopt,
         with({"layFight", "btnFight", "layGive", "btnGive", "btnKill"}), fade},
        {"Dialog.QuestNormalDialog",
         std::nullopt,
         {"BG", "Panel_1", "Image_1", "Name", "Desc", "ItemGet", "btnOK", "btnClose"},
         fade},
        {"Memory.MemoryView",
         std::nullopt,
         {"BG", "memory", "FileNode_3", "Text_13", "btnClose", "PanelMain", "TabList", "Page", "Panel1",
          "Panel2", "ListQuest", "NoQuest", "ListMessage", "Message", "FileNode_1", "Btn"},
         {}},
        {"Memory.QuestItem", "Memory.QuestNormal", rowWith({"Panel_normal"}), {}},
        {"Memory.QuestItem",
         "Memory.QuestGive",
         rowWith({"Panel_need", "Panel_6", "Image_67", "ItemGiveDesc", "ItemGive"}),
         {}},
        {"Memory.QuestItem",
         "Memory.QuestGiveNeed",
         rowWith({"Panel_give_need", "Panel_6", "Image_67", "Image_57", "ItemNeedDesc", "ItemNeed",
                  "ItemGiveDesc", "ItemGive"}),
         {}},
    };
    // The views are created but never shown, so the check covers the layouts alone and needs no
    // quest in progress.
    for (const auto& c : cases) {
        auto view = game->app->createView(c.screen, c.layout);
        const std::string where = c.screen + " " + c.layout.value_or("");
        // A missing node does not stop the loop, so one run reports all the absent names of a
        // view.
        for (const auto& name : c.names) EXPECT_NE(view->ui(name), nullptr) << where << ": " << name;
        const auto& timeline = view->getResourceUI()->animation();
        for (const auto& range : c.ranges) {
            const engine::layout::TimelineRange* r = timeline->range(range);
            // Has to stop the test, since the next line reads through r; cases after a missing
            // range are then not checked.
            ASSERT_NE(r, nullptr) << where << ": " << range;
            // A range may end on the timeline's last frame but not beyond it, where there would be
            // nothing left to play.
            EXPECT_LE(r->last, timeline->duration()) << where << ": " << range;
        }
        if (c.ranges.empty()) {
            EXPECT_FALSE(timeline->hasRange("show")) << where;
            EXPECT_FALSE(timeline->hasRange("close")) << where;
        }
    }
}

}  // namespace
