#include "CustomNodes/TableView.h"

#include <algorithm>
#include <cmath>

namespace customNodes {
namespace {

using engine::LayoutRule;
using engine::Node;
using engine::Size;
using engine::Vec2;

constexpr Size kInitialSize{200, 200};
// Bounds the count of items across or down, whatever tiny pitch the items give.
constexpr double kMaxCount = 1 << 20;

// floor(room / pitch) + 1, at least 1. A pitch of 0 or less (items without
// size and no gap) would divide by zero: such items stand in one column.
int fitCount(float room, float pitch) {
    if (!(pitch > 0)) return 1;
    const double n = std::floor(static_cast<double>(room) / pitch) + 1;
    return n < 1 ? 1 : static_cast<int>(std::min(n, kMaxCount));
}

// Puts the item's anchor at p; a rule that pins the item to edges of its
// parent is given the margins that keep it there in later layout passes.
void place(Node& item, Vec2 p, Size parent) {
    item.setPosition(p);
    if (!item.layoutRule()) return;
    LayoutRule r = *item.layoutRule();
    const float w = item.contentSize().width * item.scaleX(), h = item.contentSize().height * item.scaleY();
    const Vec2 a = item.anchorPoint();
    if (r.hEdge == LayoutRule::HEdge::Left) r.left = p.x - a.x * w;
    if (r.hEdge == LayoutRule::HEdge::Right) r.right = parent.width - p.x - (1 - a.x) * w;
    if (r.vEdge == LayoutRule::VEdge::Top) r.top = parent.height - p.y - (1 - a.y) * h;
    if (r.vEdge == LayoutRule::VEdge::Bottom) r.bottom = p.y - a.y * h;
    item.setLayoutRule(r);
}

}  // namespace

// --- grid ---------------------------------------------------------------------------

TableGrid::Ptr TableGrid::create() {
    auto g = std::make_shared<TableGrid>();
    g->setContentSize(kInitialSize);
    return g;
}

const std::vector<Node::Ptr>& TableGrid::items() const {
    if (adoptPending_) {
        adoptPending_ = false;
        items_ = children();
    }
    return items_;
}

void TableGrid::addItem(Node::Ptr item) {
    items();
    if (!item || item->parent() == this) return;
    if (!item->layoutRule()) {
        LayoutRule r;
        r.hEdge = LayoutRule::HEdge::Left;
        r.vEdge = LayoutRule::VEdge::Top;
        item->setLayoutRule(r);
    }
    items_.push_back(item);
    addChild(std::move(item));
    layoutGrid();
}

void TableGrid::removeAllItems() {
    adoptPending_ = false;
    items_.clear();
    removeAllChildren();
}

void TableGrid::requestLayout() {
    doLayout();
    layoutGrid();
}

void TableGrid::layoutGrid() {
    const std::vector<Node::Ptr> kids = children();
    if (kids.empty()) return;
    const Spacing& s = spacing_;
    const Size item = kids.front()->contentSize();
    const float pitchX = s.gapX + item.width, pitchY = s.gapY + item.height;
    const float width = contentSize().width;
    const float span = width - item.width - s.left - s.right;
    const int numX = fitCount(span, pitchX);
    // Wider than the room between the margins: one column at the left margin.
    const float rest = span >= 0 && pitchX > 0 ? std::fmod(span, pitchX) : 0;
    const size_t n = kids.size();
    const size_t cols = static_cast<size_t>(numX);
    const float height = static_cast<float>((n - 1) / cols) * pitchY + item.height + s.top + s.bottom;
    setContentSize({width, height});

    const size_t last = (n - 1) % cols + 1;  // items in the last row
    const size_t shortCount = n % cols;      // 0 when the last row is full
    const float missing = static_cast<float>(cols - last) * pitchX;
    float dx = 0, dxLast = 0;
    if (s.horizontal == Horizontal::Center) {
        dx = rest / 2;
        dxLast = rest / 2 + missing / 2;
    } else if (s.horizontal == Horizontal::Right) {
        dx = rest;
        dxLast = rest + missing;
    }
    for (size_t i = 0; i < n; ++i) {
        const float col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
        const float offset = shortCount != 0 && i >= n - shortCount ? dxLast : dx;
        place(*kids[i], {s.left + col * pitchX + offset, height - (s.top + row * pitchY) - item.height},
              {width, height});
    }
}

Node::Ptr TableGrid::cloneSelf() const {
    auto g = std::make_shared<TableGrid>();
    g->copyPropertiesFrom(*this);
    g->copyWidgetProperties(*this);
    g->spacing_ = spacing_;
    g->adoptPending_ = true;  // the tree copy brings the copied items as children
    return g;
}

// --- pages ----------------------------------------------------------------------------

TablePages::Ptr TablePages::create() {
    auto p = std::make_shared<TablePages>();
    p->setContentSize(kInitialSize);
    return p;
}

void TablePages::adoptCopiedPages() const {
    if (!adoptPending_) return;
    adoptPending_ = false;
    auto* self = const_cast<TablePages*>(this);
    std::vector<Node::Ptr> copied = self->innerContainer()->children();
    std::stable_sort(copied.begin(), copied.end(), [](const Node::Ptr& a, const Node::Ptr& b) {
        return a->position().x < b->position().x;
    });
    for (const Node::Ptr& page : copied) {
        self->addPage(page);
        for (const Node::Ptr& item : page->children()) items_.push_back(item);
    }
    self->setCurrentPageIndex(copiedCurrentPage_);
}

const std::vector<Node::Ptr>& TablePages::items() const {
    adoptCopiedPages();
    return items_;
}

void TablePages::addItem(Node::Ptr item) {
    adoptCopiedPages();
    if (!item) return;
    items_.push_back(item);
    const Spacing& s = spacing_;
    const Size view = contentSize();
    const Size first = items_.front()->contentSize();
    const float pitchX = s.gapX + first.width, pitchY = s.gapY + first.height;
    // One unit more than a grid allows: an item short of fitting by less than a unit fits.
    const size_t numX =
        static_cast<size_t>(fitCount(view.width + 1 - first.width - s.left - s.right, pitchX));
    const size_t numY =
        static_cast<size_t>(fitCount(view.height + 1 - first.height - s.top - s.bottom, pitchY));
    const size_t perPage = numX * numY;
    const size_t k = items_.size() - 1;
    const size_t page = k / perPage;
    while (pageCount() <= page) {
        auto blank = Node::create();
        blank->setContentSize(view);
        blank->setCascadeColorEnabled(true);
        blank->setCascadeOpacityEnabled(true);
        addPage(std::move(blank));
    }
    const size_t j = k % perPage;
    const float col = static_cast<float>(j % numX), row = static_cast<float>(j / numX);
    Node& target = *pages()[page];
    target.addChild(item);
    item->setPosition(col * pitchX + s.left, view.height - (row * pitchY + first.height + s.top));
}

void TablePages::removeAllItems() {
    adoptCopiedPages();
    items_.clear();
    removeAllPages();
}

void TablePages::requestLayout() {
    adoptCopiedPages();
    doLayout();
    relayout();
}

Node::Ptr TablePages::cloneSelf() const {
    auto p = std::make_shared<TablePages>();
    p->removeAllChildren();  // the tree copy brings the copied parts and pages
    p->copyPropertiesFrom(*this);
    p->copyWidgetProperties(*this);
    p->copyPanelProperties(*this);
    p->copyScrollProperties(*this);
    p->setCustomScrollThreshold(customScrollThreshold());
    p->spacing_ = spacing_;
    p->adoptPending_ = true;
    p->copiedCurrentPage_ = currentPageIndex();
    return p;
}

// --- creation -------------------------------------------------------------------------

Node::Ptr createTableView(int tableType) {
    if (tableType == 0) return TableGrid::create();
    return TablePages::create();
}

}  // namespace customNodes
