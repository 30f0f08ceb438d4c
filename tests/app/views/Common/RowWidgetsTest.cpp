// The tab strip and the button row: widths, the selected tab across caption
// lists, badges that are replaced rather than stacked, the one-frame rebuild
// and the dimmed buttons that still answer a tap.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

using engine::director;

namespace {

// Places the real strip and button row on the test stage and drives them with taps and single
// frames. The badge rules and the guide callback are set globally by the tests, so they are shared
// state that has to be cleared afterwards.
class RowWidgetsTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        start();
    }
    void TearDown() override {
        // The rule and the callback refer to local variables of the test body, which no longer
        // exist at this point. Left in place, they could be called by a later test with dangling
        // references.
        views::clearRemindRules();
        views::setGuideRefresh({});
        CommonStage::TearDown();
    }
    // The caller names both the view class and the screen, and the two must match.
    template <class V>
    std::shared_ptr<V> place(const std::string& screen) {
        auto view = app->createViewAs<V>(screen);
        view->setPosition(300, 900);
        sceneView->addChild(view->nodePtr());
        return view;
    }
    // Which tabs are drawn selected (dimmed), by number.
    static std::vector<int> selected(const views::GroupButton& strip) {
        // A tab that is not bright is the selected one. The tag carries its number, counted from
        // 1, so an empty result means that no tab is selected.
        std::vector<int> out;
        for (auto* tab : strip.tabs())
            if (!tab->isBright()) out.push_back(tab->tag());
        return out;
    }
};

TEST_F(RowWidgetsTest, TabStripSizesItselfAndSelectsByTapWithoutListenerOnSetIndex) {
    auto strip = place<views::GroupButton>("Common.GroupButton");
    std::vector<int> heard;
    strip->setList({"a", "b", "c"}).setListener([&](int tab) { heard.push_back(tab); });
    auto* list = strip->ui<engine::ui::ListView>("List");
    // The list takes its width from the number of tabs: three of 195 make 585.
    EXPECT_EQ(list->contentSize().width, 3 * 195);
    EXPECT_EQ(list->contentSize().height, 79);
    ASSERT_EQ(strip->tabs().size(), 3u);
    EXPECT_EQ(selected(*strip), std::vector<int>{1});
    // The vector counts from 0 while tags, setIndex and the listener count from 1, so tabs()[2] is
    // tab 3.
    auto* caption = dynamic_cast<engine::ui::Label*>(strip->tabs()[2]->childByName("ButtonName").get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->string(), "c");

    // The second tap hits the tab that is already selected and must still reach the listener,
    // hence two entries of 3.
    tap(*strip->tabs()[2]);
    tap(*strip->tabs()[2]);
    EXPECT_EQ(heard, (std::vector<int>{3, 3}));
    EXPECT_EQ(selected(*strip), std::vector<int>{3});

    // There are only three tabs, so 5 is ignored and the current tab stays 3.
    strip->setIndex(5);
    EXPECT_EQ(strip->curIndex(), 3);
    strip->setIndex(2);
    EXPECT_EQ(selected(*strip), std::vector<int>{2});
    EXPECT_EQ(heard.size(), 2u) << "setIndex never calls the listener";
}

TEST_F(RowWidgetsTest, NewCaptionListsKeepTheCurrentTabAndExactlyOneSelection) {
    auto strip = place<views::GroupButton>("Common.GroupButton");
    strip->setList({"a", "b", "c"});
    strip->setList({"A", "B", "C"});
    EXPECT_EQ(selected(*strip), std::vector<int>{1});
    strip->setIndex(3);
    strip->setList({"x", "y", "z"});
    EXPECT_EQ(selected(*strip), std::vector<int>{3});
    // 0 is accepted as "no tab selected", and a new caption list must not turn it back into tab 1.
    strip->setIndex(0);
    strip->setList({"x", "y", "z"});
    EXPECT_TRUE(selected(*strip).empty());
    EXPECT_EQ(strip->curIndex(), 0);
}

TEST_F(RowWidgetsTest, TabBadgesAreBoundPerTabAndReplacedOnEveryBind) {
    // Counts for tabs 1 to 4. The rule receives the tab number as its key and subtracts 1 to index
    // this list, so tabs 2 and 4 show a badge while 1 and 3 hide theirs.
    std::vector<int> unseen{0, 2, 0, 5};
    views::setRemindRule("make_page", [&](const views::RemindKey& key, views::Remind& badge) {
        badge.setCount(unseen[static_cast<size_t>(std::get<int>(key) - 1)]);
    });
    auto strip = place<views::GroupButton>("Common.GroupButton");
    strip->setList({"a", "b", "c", "d"}).bindInfo("make_page");
    // A language change sets the captions and binds again: still one badge per tab.
    strip->setList({"A", "B", "C", "D"}).bindInfo("make_page");
    // Counted among the strip's children and not through badges(), so that a badge left over from
    // the first bind would be noticed even if the strip had dropped it from its own list.
    int badgesOnStrip = 0;
    for (const auto& child : strip->children())
        if (dynamic_cast<views::Remind*>(child.get())) ++badgesOnStrip;
    EXPECT_EQ(badgesOnStrip, 4);
    ASSERT_EQ(strip->badges().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& badge = *strip->badges()[static_cast<size_t>(i)];
        EXPECT_EQ(std::get<int>(badge.key()), i + 1);
        EXPECT_EQ(badge.isVisible(), unseen[static_cast<size_t>(i)] > 0) << "tab " << i + 1;
        // Each badge sits at the top right corner of its tab: the one for tab 2 is at x = 390, y =
        // 79.
        EXPECT_FLOAT_EQ(badge.position().x, 195.f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(badge.position().y, 79.f);
    }
}

TEST_F(RowWidgetsTest, ButtonRowRebuildsOneFrameLaterCentredWithDimmedButtonsStillTappable) {
    int refreshes = 0;
    views::setGuideRefresh([&] { ++refreshes; });
    auto row = place<views::ListButton>("Common.ListButton");
    std::vector<std::string> calls;
    mvc::View* told = nullptr;
    // The flag after the callback decides whether the button is bright or dimmed. It does not
    // block the callback, as the taps at the end show.
    row->addButton(
        "Use", [&](mvc::View& host) { calls.push_back("use"), told = &host; }, true, 0);
    row->addButton(
        "Drop", [&](mvc::View&) { calls.push_back("drop"); }, false, 1);
    // The view given here is the one later passed to the callbacks as their host, which "told"
    // confirms.
    row->refresh(*sceneView);
    EXPECT_EQ(row->listCount(), 0) << "nothing is built in the frame of refresh";
    director().stepFrames(1);

    ASSERT_EQ(row->getChildren().size(), 2u);
    auto* list = row->ui<engine::ui::ListView>("List");
    // Two buttons of 230 with one gap of 50 between them make 510.
    EXPECT_EQ(list->contentSize().width, 2 * 230 + 50);
    EXPECT_EQ(list->contentSize().height, 80);
    EXPECT_FLOAT_EQ(list->anchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(list->position().x, row->contentSize().width / 2) << "the row stays centred";
    auto* use = row->getChildren()[0];
    auto* drop = row->getChildren()[1];
    EXPECT_TRUE(use->isBright());
    EXPECT_EQ(use->titleColor(), (engine::Color3B{70, 47, 14}));
    EXPECT_FALSE(drop->isBright());
    EXPECT_EQ(drop->titleColor(), (engine::Color3B{119, 119, 119}));
    EXPECT_EQ(drop->titleText(), "Drop");
    // The guide callback runs once for the whole rebuild, not once per button.
    EXPECT_EQ(refreshes, 1);

    // Tapped in the opposite order to the row, so the recorded calls show which button answered
    // which tap.
    tap(*drop);
    tap(*use);
    EXPECT_EQ(calls, (std::vector<std::string>{"drop", "use"}));
    EXPECT_EQ(told, sceneView);
}

TEST_F(RowWidgetsTest, ButtonRowQueueAndRebuildOrder) {
    auto row = place<views::ListButton>("Common.ListButton");
    std::vector<std::string> calls;
    row->addButton("Old", [&](mvc::View&) { calls.push_back("old"); });
    row->refresh(*sceneView);
    director().stepFrames(1);

    // Queued after refresh, before the rebuild: the next rebuild takes it; a tap meanwhile reaches the old
    // row.
    row->addButton("A", [&](mvc::View&) { calls.push_back("a"); });
    row->refresh(*sceneView);
    row->addButton("B", [&](mvc::View&) { calls.push_back("b"); });
    row->addButton("C", [&](mvc::View&) { calls.push_back("c"); });
    // The first refresh has taken A, and this one takes B and C and replaces it before the frame
    // comes. The row is therefore built with two buttons, and "a" is not heard.
    row->refresh(*sceneView);
    // No frame has passed since the refreshes, so the first button is still "Old".
    tap(*row->getChildren()[0]);
    director().stepFrames(1);
    EXPECT_EQ(row->listCount(), 2) << "the later of two refreshes in one frame stays";
    tap(*row->getChildren()[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "c"}));

    // Nothing is queued now. The rebuild keeps one button in the list but hides it, so the number
    // of children alone does not tell whether the row is empty.
    row->refresh(*sceneView);
    director().stepFrames(1);
    ASSERT_EQ(row->getChildren().size(), 1u);
    EXPECT_FALSE(row->getChildren()[0]->isVisible()) << "an empty rebuild shows no button";
}

TEST_F(RowWidgetsTest, RebuildDueAfterTheRowHasGoneDoesNothing) {
    int refreshes = 0;
    views::setGuideRefresh([&] { ++refreshes; });
    auto row = place<views::ListButton>("Common.ListButton");
    row->addButton("A", {});
    row->refresh(*sceneView);
    // Both the scene and the test let go of the row while its rebuild is still pending. The
    // pending step must then neither touch the row nor call the guide callback.
    row->removeFromParent();
    row.reset();
    // One frame more than a rebuild needs, so a late one would be caught as well.
    director().stepFrames(2);
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
