/*
 * Holds the pages in order and shows page i by moving the inner container to -i times the view's
 * width. Swipes and wheel notches pick a neighbouring page and go through scrollToPage(), while
 * relayout() restores the strip and a valid current_ after pages or the size change. A clone's
 * pages are taken up from the container on first use, sorted from left to right.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace engine::ui {

PageView::PageView() {
    ScrollView::setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
}

void PageView::adoptClonedPages() const {
    if (!adoptPending_) return;
    adoptPending_ = false;
    auto* self = const_cast<PageView*>(this);
    pages_ = self->innerContainer()->children();
    std::stable_sort(pages_.begin(), pages_.end(), [](const Node::Ptr& a, const Node::Ptr& b) {
        return a->position().x < b->position().x;
    });
}

const std::vector<Node::Ptr>& PageView::pages() const {
    adoptClonedPages();
    return pages_;
}

void PageView::addPage(Node::Ptr page) {
    adoptClonedPages();
    // A page already in the strip stays where it is.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    if (page->parent()) page->removeFromParent(false);
    pages_.push_back(page);
    innerContainer()->addChild(page);
    if (current_ < 0) current_ = 0;
    relayout();
}

void PageView::removePage(size_t index) {
    adoptClonedPages();
    if (index >= pages_.size()) return;
    Node::Ptr page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent(true);
    relayout();
}

void PageView::removeAllPages() {
    adoptClonedPages();
    auto gone = std::move(pages_);
    pages_.clear();
    for (auto& p : gone) p->removeFromParent(true);
    relayout();
}

// With a view 320 wide, the page at index 2, 320 wide and anchored at 0.5, goes to x = 640 + 160 =
// 800. current_ is brought back into range: when the last of three pages goes while it is shown,
// current_ falls from 2 to 1, and with no pages left it becomes -1.
void PageView::relayout() {
    adoptClonedPages();
    Panel* box = innerContainer();
    std::erase_if(pages_, [box](const Node::Ptr& n) { return n->parent() != box; });
    Size view = contentSize();
    for (size_t i = 0; i < pages_.size(); ++i) {
        Node& p = *pages_[i];
        Vec2 a = p.anchorPoint();
        Size s{p.contentSize().width * p.scaleX(), p.contentSize().height * p.scaleY()};
        p.setPosition({static_cast<float>(i) * view.width + a.x * s.width, a.y * s.height});
    }
    setInnerContainerSize({static_cast<float>(pages_.size()) * view.width, view.height});
    int last = static_cast<int>(pages_.size()) - 1;
    current_ = std::min(current_, last);
    if (current_ < 0 && last >= 0) current_ = 0;
    // A running scroll is left to finish rather than being cut short by a jump.
    if (!isAutoScrolling() && current_ >= 0) setInnerContainerPosition({-current_ * view.width, 0});
}

void PageView::setCurrentPageIndex(int index) {
    if (index < 0 || index >= static_cast<int>(pageCount())) return;
    // Stopped first, or a running scroll would carry the container away from the page set here.
    stopAutoScroll();
    current_ = index;
    setInnerContainerPosition({-static_cast<float>(index) * contentSize().width, 0});
}

void PageView::scrollToPage(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(pageCount())) return;
    // Set before the scroll arrives, so a further swipe or notch counts from the page being
    // scrolled to.
    current_ = index;
    scrollContainerTo({-static_cast<float>(index) * contentSize().width, 0}, seconds, true, [this] {
        if (onTurn_) {
            // Called through a copy, so the listener may replace or remove itself with
            // addEventListener() while it runs.
            auto fn = onTurn_;
            fn(this);
        }
    });
}

// A swipe to the left has a negative x and leads to the next page. With a width of 400 and no
// custom threshold, 100 units are needed, so -120 on page 0 turns to page 1. On the last page the
// target stays the same and the strip springs back.
void PageView::onDragEnded(Vec2 d) {
    float threshold = threshold_ > 0 ? threshold_ : contentSize().width / 4;
    int target = current_;
    if (d.x <= -threshold) target = std::min(current_ + 1, static_cast<int>(pageCount()) - 1);
    if (d.x >= threshold) target = std::max(current_ - 1, 0);
    if (target != current_) return scrollToPage(target);
    // Too short a swipe: spring back without a turn.
    scrollContainerTo({-static_cast<float>(current_) * contentSize().width, 0}, kTurnSeconds, true);
}

bool PageView::scrollByWheel(Vec2 delta) {
    const float turn = delta.y != 0 ? -delta.y : delta.x;
    // Without pages last would be -1, and clamping needs a lower bound no greater than the upper
    // one.
    if (turn == 0 || pageCount() == 0) return true;
    const int last = static_cast<int>(pageCount()) - 1;
    // Just the sign of the movement counts, so a large delta still turns a single page.
    const int target = std::clamp(current_ + (turn > 0 ? 1 : -1), 0, last);
    if (target != current_) scrollToPage(target);
    return true;
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    relayout();
}

Node::Ptr PageView::cloneSelf() const {
    auto p = std::make_shared<PageView>();
    p->removeAllChildren();  // clone() brings the cloned parts and pages
    p->copyPropertiesFrom(*this);
    p->copyWidgetProperties(*this);
    p->copyPanelProperties(*this);
    p->copyScrollProperties(*this);
    // Copied after the properties, because a relayout during those copies would find no pages and
    // lower it to -1.
    p->current_ = current_;
    p->threshold_ = threshold_;
    p->onTurn_ = onTurn_;
    p->adoptPending_ = true;
    return p;
}

}  // namespace engine::ui
