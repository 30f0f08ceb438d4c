#pragma once
// A horizontal strip of pages, one view wide each, added at the end. The player
// swipes between neighbouring pages (a swipe shorter than the turn threshold
// springs back); code jumps to a page or scrolls there. The page-turn listener
// hears every scroll to a page once it has arrived.

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView : public ScrollView {
public:
    using Ptr = std::shared_ptr<PageView>;
    // Told when a scroll to a page ends; currentPageIndex() is that page.
    using TurnCallback = std::function<void(PageView*)>;
    // Time a page turn takes unless told otherwise.
    static constexpr float kTurnSeconds = 0.3f;

    static Ptr create() { return std::make_shared<PageView>(); }
    PageView();
    const char* kind() const override { return "PageView"; }

    // Appends a page; the first page added becomes the current one.
    void addPage(Node::Ptr page);
    // Removes (and cleans up) a page; an index past the end does nothing.
    void removePage(size_t index);
    void removeAllPages();
    const std::vector<Node::Ptr>& pages() const;
    size_t pageCount() const { return pages().size(); }
    // The page shown (or being scrolled to); -1 when there are no pages.
    int currentPageIndex() const { return current_; }
    // Shows the page at once, without telling the listener; out of range is ignored.
    void setCurrentPageIndex(int index);
    // Scrolls to the page and then tells the listener; out of range is ignored.
    void scrollToPage(int index, float seconds = kTurnSeconds);
    // Replaces the page-turn listener (null removes it).
    void addEventListener(TurnCallback fn) { onTurn_ = std::move(fn); }

    // How far (view units) a swipe must go to turn the page; 0: a quarter of the width.
    void setCustomScrollThreshold(float units) { threshold_ = units; }
    float customScrollThreshold() const { return threshold_; }

    // Places the pages side by side again.
    void relayout();

protected:
    Node::Ptr cloneSelf() const override;
    void onSizeChanged() override;
    void onDragEnded(Vec2 localDelta) override;
    // A notch turns one page, as a swipe does.
    bool scrollByWheel(Vec2 delta) override;

private:
    // Like a list view's items: a clone takes up its cloned pages on first use.
    void adoptClonedPages() const;

    mutable std::vector<Node::Ptr> pages_;
    mutable bool adoptPending_ = false;
    int current_ = -1;
    float threshold_ = 0;
    TurnCallback onTurn_;
};

}  // namespace engine::ui
