// Page views: pages side by side, the current page read and set, animated
// turns that tell the listener once they arrive, swipes past the threshold.

#include <gtest/gtest.h>

#include "UiStage.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

namespace {

using engine::Vec2;
using engine::ui::PageView;
using engine::ui::Panel;

// Works on a page view of 600 by 300. The listener appends the current index to turns when it is
// called, so the vector shows both how many turns were reported and where they ended.
class PageViewTest : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        pages = place(scene, PageView::create(), {0, 0, 600, 300});
        pages->addEventListener([this](PageView* p) { turns.push_back(p->currentPageIndex()); });
    }
    // Pages are as wide as the view, so page i sits at x = 600 * i and is shown when the container
    // is at -600 * i.
    void addPages(int n) {
        for (int i = 0; i < n; ++i) {
            auto p = Panel::create();
            p->setContentSize({600, 300});
            pages->addPage(p);
        }
    }
    float x() const { return pages->innerContainerPosition().x; }

    PageView::Ptr pages;
    std::vector<int> turns;
};

TEST_F(PageViewTest, PagesSitSideBySideAndTheCurrentOneIsShown) {
    // Without pages there is no current one, which reads as -1.
    EXPECT_EQ(pages->currentPageIndex(), -1);
    addPages(3);
    EXPECT_EQ(pages->pageCount(), 3u);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    EXPECT_EQ(pages->pages()[2]->position(), (Vec2{1200, 0}));

    pages->setCurrentPageIndex(2);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    EXPECT_EQ(x(), -1200);
    // Indexes outside the strip are ignored, not clamped: clamping -1 would have led to page 0.
    pages->setCurrentPageIndex(3);
    pages->setCurrentPageIndex(-1);
    EXPECT_EQ(pages->currentPageIndex(), 2);
    EXPECT_TRUE(turns.empty()) << "setting the page is not a turn";

    // The current page is the one removed, so the page before it takes over and the container
    // follows to -600.
    pages->removePage(2);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(x(), -600);
    pages->removeAllPages();
    EXPECT_EQ(pages->currentPageIndex(), -1);
}

TEST_F(PageViewTest, ScrollToPageTellsTheListenerOnArrival) {
    addPages(3);
    pages->scrollToPage(2);
    // The index names the target at once, while the container is still on its way. The listener
    // waits for the arrival: it has heard nothing after 9 frames and is called by frame 19.
    EXPECT_EQ(pages->currentPageIndex(), 2);
    engine::director().stepFrames(9);
    EXPECT_TRUE(turns.empty());
    EXPECT_LT(x(), 0);
    EXPECT_GT(x(), -1200);
    engine::director().stepFrames(10);
    EXPECT_EQ(x(), -1200);
    EXPECT_EQ(turns, std::vector<int>{2});

    pages->scrollToPage(5);  // outside the strip: ignored
    engine::director().stepFrames(30);
    EXPECT_EQ(turns, std::vector<int>{2});
}

TEST_F(PageViewTest, SwipePastTheThresholdTurnsOnePage) {
    addPages(3);
    drag({500, 150}, {300, 150});  // 200 left: more than a quarter of 600
    EXPECT_EQ(pages->currentPageIndex(), 1);
    engine::director().stepFrames(30);
    EXPECT_EQ(x(), -600);
    EXPECT_EQ(turns, std::vector<int>{1});

    // The default threshold is a quarter of the width, 150, and 80 stays below it. Springing back
    // is not a turn, so the listener hears nothing.
    drag({300, 150}, {380, 150});  // 80 right: springs back
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(x(), -600);
    EXPECT_EQ(turns, std::vector<int>{1});

    drag({100, 150}, {400, 150});
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    drag({100, 150}, {500, 150});  // already on the first page
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    EXPECT_EQ(x(), 0);
    // The swipe beyond the first page adds no entry.
    EXPECT_EQ(turns, (std::vector<int>{1, 0}));

    // The drag of 60 would fall short of the default 150 but passes a threshold of 50.
    pages->setCustomScrollThreshold(50);
    drag({300, 150}, {240, 150});
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 1);
}

// A wheel notch turns one page, as a swipe does, and stops at the last one.
TEST_F(PageViewTest, AWheelNotchTurnsOnePage) {
    addPages(2);
    // A negative vertical notch moves forward, although the pages lie side by side. The second one
    // finds no further page and is not reported, so turns ends as 1, 0.
    engine::director().input().wheel({300, 150}, {0, -1});
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    engine::director().input().wheel({300, 150}, {0, -1});
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    engine::director().input().wheel({300, 150}, {0, 1});
    engine::director().stepFrames(30);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    EXPECT_EQ(turns, (std::vector<int>{1, 0}));
}

}  // namespace
