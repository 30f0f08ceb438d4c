/*
 * Keeps a tree of nodes and turns it into pictures, layout and enter and exit events. Setters
 * compare, store and mark the node as changed; the marks later become the areas to draw again. A
 * drawing pass goes down from the root with the transform, opacity and colour so far, and leaves
 * in each node it draws the box its subtree painted, which later passes use to skip what lies
 * elsewhere. Actions and delays live in the director's services under the node's raw pointer, so
 * leaving the stage pauses them and cleanup or destruction drops them.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Dirty.h"
#include "engine/core/NodeHooks.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

// Grows with every addChild and settles the order of siblings of equal local z.
uint64_t g_arrival = 0;
std::optional<Rect> g_drawArea;

// Touching edges count: a box ending at x = 10 overlaps an area starting at x = 10.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

// Where the subtree of n (drawn with toWorld) paints, added to box; false when a node in it
// cannot tell where it paints. A clipping node bounds its whole subtree, its own drawing included.
bool subtreeBox(const Node& n, const Affine& toWorld, std::optional<Rect>& box) {
    std::optional<Rect> own;
    if (n.clipsChildren()) {
        own = n.localBounds();
    } else {
        own = n.drawBox();
        if (!own) return false;
    }
    const Rect world = worldBox(toWorld, *own);
    box = box ? unite(*box, world) : world;
    if (n.clipsChildren()) return true;
    for (const Node::Ptr& kid : n.children()) {
        // A hidden child is left out with its whole subtree, as visit() would do; a single visible
        // node of unknown extent makes the whole answer unknown.
        if (kid->isVisible() && !subtreeBox(*kid, toWorld * kid->nodeToParentTransform(), box)) return false;
    }
    return true;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Multiplies two values as fractions of 255, rounding to nearest: 255 leaves the other unchanged,
// and 128 with 128 gives (16384 + 127) / 255 = 64. The product is computed as int, so it does not
// overflow.
uint8_t mul8(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color3B mulColor(Color3B a, Color3B b) {
    return {mul8(a.r, b.r), mul8(a.g, b.g), mul8(a.b, b.b)};
}

// A subtree of a global z above 0, met during a drawing pass and drawn at its end.
struct DeferredVisit {
    Node* node;
    Affine parentToWorld;
    uint8_t opacity;
    Color3B color;
};

// The subtrees the running drawing pass put off; null outside a pass.
std::vector<DeferredVisit>* g_deferred = nullptr;
// Set while the pass draws what it put off, so those subtrees draw in place.
bool g_drawingDeferred = false;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // Services keep raw pointers to nodes; they must forget this one now.
    runNodeCleanupHooks(this);
    auto& d = director();
    d.scheduler().unscheduleAll(this);
    d.actions().removeAll(this);
    // A child that someone else still holds lives on as the root of its own subtree, so it must
    // not point back here.
    for (auto& c : children_) c->parent_ = nullptr;
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Ptr child, int localZ) {
    if (!child || child.get() == this) return;
    if (child->parent_) {
        log::warn("Node::addChild: '" + child->name_ + "' already has a parent; moved");
        // Without cleanup, so actions and delays survive the move: they pause as the child leaves
        // a running parent and resume when it enters the new one. The child parameter keeps it
        // alive meanwhile.
        child->removeFromParent(false);
    }
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenSorted_ = false;
    bumpTreeGeneration();
    // Only a running tree is drawn; a subtree built aside shows once it is added to one.
    if (running_) markDirty(*child);
    // Under a parent that is not running, the child enters later, when the parent's own onEnter
    // reaches it.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const Ptr& p) { return p.get() == child; });
    if (it == children_.end()) return;
    Ptr keep = *it;  // the child may lose its last owner below
    // Must come before the child is detached: the mark looks up the parents for visibility and
    // clipping.
    if (running_) markDrawnBox(*keep);
    if (running_) keep->onExit();
    if (cleanup) keep->cleanup();
    // onExit handlers may have changed the list: search again.
    it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    keep->parent_ = nullptr;
    bumpTreeGeneration();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    if (running_) {
        for (auto& c : children_) markDrawnBox(*c);
    }
    // The list is emptied before any handler runs, so a handler finds no children here and cannot
    // disturb the loop. Each child still has its parent pointer until its own exit and cleanup are
    // over.
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        if (running_) c->onExit();
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
    }
    bumpTreeGeneration();
}

// Sorting waits until the order is asked for, so many additions cost one sort. Children with z 0,
// 0 and -1, added in that order, come out as the third, the first, the second.
void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr& a, const Ptr& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// The reference is to the node's own list. A caller that runs handlers while walking it needs a
// copy, as onEnter() makes.
const std::vector<Node::Ptr>& Node::children() const {
    sortChildren();
    return children_;
}

Node::Ptr Node::childByName(const std::string& name) const {
    for (auto& c : children())
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) {
        parent_->childrenSorted_ = false;
        bumpTreeGeneration();
    }
    // Drawn before or after its siblings: only its own pixels change.
    markDirty(*this);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

const Node* Node::root() const {
    return const_cast<Node*>(this)->root();
}

// --- geometry -----------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    markDirty(*this);
}

void Node::setAnchorPoint(Vec2 a) {
    if (a == anchor_) return;
    anchor_ = a;
    markDirty(*this);
}

void Node::setContentSize(Size s) {
    if (s == size_) return;
    size_ = s;
    markDirty(*this);
    // Runs with the new size in place, and not at all when the size is unchanged, so repeating a
    // layout that alters nothing does not trigger it.
    onSizeChanged();
}

void Node::setScaleX(float s) {
    if (scaleX_ == s) return;
    scaleX_ = s;
    markDirty(*this);
}

void Node::setScaleY(float s) {
    if (scaleY_ == s) return;
    scaleY_ = s;
    markDirty(*this);
}

void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    markDirty(*this);
}

void Node::setSkewX(float degrees) {
    if (skewX_ == degrees) return;
    skewX_ = degrees;
    markDirty(*this);
}

void Node::setSkewY(float degrees) {
    if (skewY_ == degrees) return;
    skewY_ = degrees;
    markDirty(*this);
}

// The flip is not part of nodeToParentTransform(), so it mirrors neither the children nor the hit
// area; drawing code has to apply it.
void Node::setFlippedX(bool f) {
    if (flipX_ == f) return;
    flipX_ = f;
    markDirty(*this);
}

void Node::setFlippedY(bool f) {
    if (flipY_ == f) return;
    flipY_ = f;
    markDirty(*this);
}

void Node::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // markDirty(*this) would ignore a node that has just been hidden, and its old pixels would
    // stay on screen.
    markShownOrHidden(*this);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- transforms ---------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // Clockwise rotation in a y-up space, then skew, then scale, about the anchor.
    float r = radians(rotation_);
    float cs = std::cos(r), sn = std::sin(r);
    Affine rot{cs, -sn, sn, cs, 0, 0};
    Affine skew{1, std::tan(radians(skewY_)), std::tan(radians(skewX_)), 1, 0, 0};
    Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
    Affine toAnchor{1, 0, 0, 1, -anchor_.x * size_.width, -anchor_.y * size_.height};
    Affine toPos{1, 0, 0, 1, position_.x, position_.y};
    // Applied from right to left: the anchor moves to the origin first, so scale, skew and
    // rotation turn about it. With size 100 x 50, anchor (0.5, 0.5), position (200, 300) and
    // nothing else set, the local corner (0, 0) goes to (-50, -25) and then to (150, 275).
    return toPos * rot * skew * scale * toAnchor;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each ancestor is multiplied on the left, the root's own transform included. Nothing is
    // cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

// The point is taken into node space, so a rotated node is tested by its real rectangle and not by
// the upright box around it. Visibility and clipping play no part.
bool Node::hitTest(Vec2 world) const {
    return localBounds().contains(convertToNodeSpace(world));
}

// --- colour and opacity -------------------------------------------------------

void Node::setOpacity(uint8_t o) {
    if (o == opacity_) return;
    opacity_ = o;
    markDirty(*this);
}

void Node::setColor(Color3B c) {
    if (c == color_) return;
    color_ = c;
    markDirty(*this);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (cascadeOpacity_ == on) return;
    cascadeOpacity_ = on;
    markDirty(*this);
}

void Node::setCascadeColorEnabled(bool on) {
    if (cascadeColor_ == on) return;
    cascadeColor_ = on;
    markDirty(*this);
}

uint8_t Node::displayedOpacity() const {
    return mul8(opacity_, inheritedOpacity());
}

// Must agree with the childOp that visitInPlace() passes down, as cover tests rely on the
// displayed value. A cascading grandparent of opacity 128 over a non-cascading parent of 255: the
// parent inherits 128, which is below 255, so it passes on 255 * 128 / 255 = 128.
uint8_t Node::inheritedOpacity() const {
    if (!parent_) return 255;
    const uint8_t above = parent_->inheritedOpacity();
    return passesOpacity(parent_->cascadeOpacity_, above) ? mul8(parent_->opacity_, above) : 255;
}

bool Node::passesOpacity(bool cascades, uint8_t inherited) {
    // A fade from above goes on through nodes that do not cascade themselves, so it takes a
    // dialog's plates and nested containers with the rest.
    return cascades || inherited < 255;
}

// Unlike opacity, colour stops at the first parent that does not cascade it, whatever lies above.
Color3B Node::displayedColor() const {
    if (parent_ && parent_->cascadeColor_) return mulColor(color_, parent_->displayedColor());
    return color_;
}

// --- layout -------------------------------------------------------------------

void Node::setLayoutRule(std::optional<LayoutRule> rule) {
    // Only stored: the node moves when applyLayoutRule() next runs, usually through its parent's
    // doLayout().
    layout_ = std::move(rule);
}

LayoutRule& Node::layoutRuleRef() {
    if (!layout_) layout_.emplace();
    return *layout_;
}

void Node::applyLayoutRule(Size parent) {
    if (!layout_) return;
    const LayoutRule& r = *layout_;
    Size s = size_;
    if (r.percentWidth) s.width = parent.width * r.sizePercent.x;
    if (r.percentHeight) s.height = parent.height * r.sizePercent.y;
    // Stretching comes after the percentages and wins when both are set. In a parent 1080 wide
    // with left 40 and right 60 the width is 980; margins wider than the parent give 0.
    if (r.stretchWidth) s.width = std::max(0.0f, parent.width - r.left - r.right);
    if (r.stretchHeight) s.height = std::max(0.0f, parent.height - r.top - r.bottom);
    // The size is settled before the position, because the edge formulas below need the final
    // width and height.
    setContentSize(s);

    // Edges refer to the node's scaled box, whatever its anchor.
    float w = s.width * scaleX_, h = s.height * scaleY_;
    Vec2 p = position_;
    using H = LayoutRule::HEdge;
    using V = LayoutRule::VEdge;
    // A percentage wins over an edge, and it places the anchor point, not the box. With neither a
    // percentage, an edge nor a stretch, the position on this axis stays as it was.
    if (r.percentX) {
        p.x = parent.width * r.positionPercent.x;
    } else if (r.hEdge == H::Left || (r.stretchWidth && r.hEdge == H::None)) {
        p.x = r.left + anchor_.x * w;
    } else if (r.hEdge == H::Right) {
        // In a parent 1080 wide with right 20, a box 100 wide and anchor 0.5: 1080 - 20 - 50 =
        // 1010, so the box spans 960 to 1060.
        p.x = parent.width - r.right - (1 - anchor_.x) * w;
    } else if (r.hEdge == H::Center) {
        // The margins are not used here. With anchor 0 and a box 100 wide in 1080, x is 540 - 50 =
        // 490.
        p.x = parent.width / 2 + (anchor_.x - 0.5f) * w;
    }
    if (r.percentY) {
        p.y = parent.height * r.positionPercent.y;
    } else if (r.vEdge == V::Bottom || (r.stretchHeight && r.vEdge == V::None)) {
        p.y = r.bottom + anchor_.y * h;
    } else if (r.vEdge == V::Top) {
        p.y = parent.height - r.top - (1 - anchor_.y) * h;
    } else if (r.vEdge == V::Center) {
        p.y = parent.height / 2 + (anchor_.y - 0.5f) * h;
    }
    setPosition(p);
}

// Works from the top down, since a child's size must be final before its own children measure
// against it. This node's own rule is not applied; that is up to its parent's pass.
void Node::doLayout() {
    for (auto& c : children()) {
        c->applyLayoutRule(size_);
        c->doLayout();
    }
}

// --- life on stage ------------------------------------------------------------

void Node::onEnter() {
    // Set before the callback, so a child added by the callback enters at once through addChild().
    // The check in the loop below then keeps it from entering twice, and skips children that a
    // handler took away.
    running_ = true;
    auto& d = director();
    d.scheduler().resume(this);
    d.actions().resume(this);
    if (enterCallback) enterCallback();
    auto kids = children_;  // handlers may change the tree
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    // Actions and delays are only paused, so a node that enters again carries on where it stopped.
    // Whatever the exit handlers start now begins paused, as running_ is already false.
    running_ = false;
    auto& d = director();
    d.scheduler().pause(this);
    d.actions().pause(this);
    if (exitCallback) exitCallback();
    auto kids = children_;
    for (auto& c : kids)
        if (c->running_) c->onExit();
}

void Node::cleanup() {
    auto& d = director();
    d.actions().removeAll(this);
    d.scheduler().unscheduleAll(this);
    runNodeCleanupHooks(this);
    // The copy holds the children alive even if a cleanup hook changes the list.
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

// --- actions and delays -------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    // An action started on a node that is not on stage is added paused, and onEnter() sets it
    // going.
    return director().actions().add(std::move(action), this, !running_);
}

void Node::stopAllActions() {
    director().actions().removeAll(this);
}

void Node::stopActionByTag(int tag) {
    director().actions().removeByTag(this, tag);
}

size_t Node::runningActionCount() const {
    return director().actions().count(const_cast<Node*>(this));
}

uint64_t Node::scheduleOnce(double seconds, std::function<void()> fn) {
    return director().scheduler().scheduleOnce(this, seconds, std::move(fn), !running_);
}

uint64_t Node::scheduleUpdate(std::function<void(float)> fn) {
    return director().scheduler().scheduleUpdate(this, std::move(fn), !running_);
}

uint64_t Node::scheduleLookUpdate(std::function<void(float)> fn) {
    return director().scheduler().scheduleLookUpdate(this, std::move(fn), !running_);
}

void Node::unschedule(uint64_t id) {
    director().scheduler().unschedule(id);
}

// --- drawing and copying ------------------------------------------------------

void Node::setGlobalZOrder(int z) {
    if (z == globalZ_) return;
    globalZ_ = z;
    markDirty(*this);
}

void Node::visit(Canvas& canvas, const Affine& parentToWorld, uint8_t parentOpacity, Color3B parentColor) {
    // A node without a drawn box has never been painted, so the area test below does not skip it.
    if (!visible_) return;
    // Unchanged and away from what is drawn again: its pixels and its box stand.
    if (g_drawArea && drawnBox_ && !overlaps(*g_drawArea, *drawnBox_)) return;
    if (globalZ_ > 0 && g_deferred && !g_drawingDeferred) {
        // The transform, opacity and colour are kept with the node, because the parents' values
        // are gone by the time it is drawn.
        g_deferred->push_back({this, parentToWorld, parentOpacity, parentColor});
        return;
    }
    // The outermost visit of a pass draws the put-off subtrees after everything else.
    std::vector<DeferredVisit> deferred;
    const bool outermost = !g_deferred && !g_drawingDeferred;
    if (outermost) g_deferred = &deferred;
    visitInPlace(canvas, parentToWorld, parentOpacity, parentColor);
    if (!outermost) return;
    // Cleared before the put-off subtrees are drawn: a node of raised global z inside one of them
    // must draw in place, not join a list that is being walked.
    g_deferred = nullptr;
    // Stable, so subtrees of equal global z keep the order in which the tree walk met them.
    std::stable_sort(deferred.begin(), deferred.end(), [](const DeferredVisit& a, const DeferredVisit& b) {
        return a.node->globalZ_ < b.node->globalZ_;
    });
    g_drawingDeferred = true;
    for (const DeferredVisit& d : deferred) d.node->visitInPlace(canvas, d.parentToWorld, d.opacity, d.color);
    g_drawingDeferred = false;
}

void Node::visitInPlace(Canvas& canvas, const Affine& parentToWorld, uint8_t parentOpacity,
                        Color3B parentColor) {
    Affine m = parentToWorld * nodeToParentTransform();
    uint8_t op = mul8(opacity_, parentOpacity);
    Color3B col = mulColor(color_, parentColor);
    uint8_t childOp = passesOpacity(cascadeOpacity_, parentOpacity) ? op : 255;
    Color3B childCol = cascadeColor_ ? col : Color3B{};
    // Pushed before the node's own draw(), so that is clipped too. It must be matched by popClip()
    // below, or the clip would stay on for the siblings that follow.
    bool clipped = pushChildClip(canvas, m);
    const auto& kids = children();
    size_t i = 0;
    // Relies on children() being sorted: those of negative local z are drawn behind the node, the
    // rest in front. For z -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(canvas, m, childOp, childCol);
    draw(canvas, m, op, col);
    for (; i < kids.size(); ++i) kids[i]->visit(canvas, m, childOp, childCol);
    if (clipped) canvas.popClip();
    // A clip holds the whole subtree's drawing; text may run past its node's rectangle.
    Rect box = worldBox(m, clipped ? localBounds() : drawBox().value_or(localBounds()));
    if (!clipped) {
        // The children were visited above, so their boxes are current; one skipped for lying
        // outside the draw area has not changed, and its old box still holds.
        for (const Ptr& kid : kids) {
            if (kid->visible_ && kid->drawnBox_) box = unite(box, *kid->drawnBox_);
        }
    }
    drawnBox_ = box;
}

// Compares the exact type: a class derived from Node gets false from this version, and drawBox()
// then reports its extent as unknown rather than guess.
bool Node::drawsInsideBounds() const {
    return typeid(*this) == typeid(Node);
}

std::optional<Rect> Node::drawBox() const {
    if (!drawsInsideBounds()) return std::nullopt;
    return localBounds();
}

// Called before drawing, as visit() skips a node whose box misses the draw area. If a parent's box
// ends at x = 100 and a new child stands at 150 to 200, the parent would be skipped and the child
// with it. Nodes without a box are visited anyway, so they are left alone.
void Node::coverInDrawnBoxes(const Rect& r) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->drawnBox_) n->drawnBox_ = unite(*n->drawnBox_, r);
    }
}

void Node::setDrawArea(std::optional<Rect> area) {
    g_drawArea = area;
}

// True with no box means that nothing shows; true with a box gives the bounds; false means that
// the extent is unknown and the caller must draw the whole picture.
bool Node::boxNow(std::optional<Rect>& box) const {
    box.reset();
    if (!isVisibleInTree()) return true;
    std::optional<Rect> drawn;
    const bool known = subtreeBox(*this, nodeToWorldTransform(), drawn);
    const std::optional<Rect> clip = ancestorClip();
    if (!known) {
        // Even a subtree of unknown extent cannot paint outside an ancestor's clip, so the clip
        // serves as a wider but sufficient box.
        if (!clip) return false;
        box = clip;
        return true;
    }
    box = drawn && clip ? intersection(*drawn, *clip) : drawn;
    return true;
}

// Starts at the parent, so the node's own clip is not counted. A rotated clipping ancestor
// contributes the upright box around it, which may be larger than what it really lets through.
std::optional<Rect> Node::ancestorClip() const {
    std::optional<Rect> clip;
    for (const Node* n = parent_; n; n = n->parent_) {
        if (!n->clipsChildren()) continue;
        const Rect own = worldBox(n->nodeToWorldTransform(), n->localBounds());
        // Clips that do not meet give a rectangle of zero size, not an empty optional, which would
        // tell callers that there is no clip at all.
        clip = clip ? intersection(*clip, own).value_or(Rect{own.origin.x, own.origin.y, 0, 0}) : own;
    }
    return clip;
}

void Node::draw(Canvas&, const Affine&, uint8_t, Color3B) {}

std::optional<Rect> Node::opaqueArea() const {
    // No area means that the node is never taken as a cover for what lies beneath; a type that
    // paints solid pixels has to say so itself.
    return std::nullopt;
}

Node::Ptr Node::cloneSelf() const {
    auto n = Node::create();
    n->copyPropertiesFrom(*this);
    return n;
}

// Writes the fields directly, so nothing is marked dirty and onSizeChanged() does not run. Local
// z, children, callbacks, actions and delays are not copied.
void Node::copyPropertiesFrom(const Node& o) {
    name_ = o.name_;
    tag_ = o.tag_;
    userData_ = o.userData_;
    position_ = o.position_;
    anchor_ = o.anchor_;
    size_ = o.size_;
    scaleX_ = o.scaleX_;
    scaleY_ = o.scaleY_;
    rotation_ = o.rotation_;
    skewX_ = o.skewX_;
    skewY_ = o.skewY_;
    flipX_ = o.flipX_;
    flipY_ = o.flipY_;
    globalZ_ = o.globalZ_;
    visible_ = o.visible_;
    opacity_ = o.opacity_;
    color_ = o.color_;
    cascadeOpacity_ = o.cascadeOpacity_;
    cascadeColor_ = o.cascadeColor_;
    layout_ = o.layout_;
}

Node::Ptr Node::clone() const {
    Ptr copy = cloneSelf();
    // Children are added in sorted order, so the fresh arrival numbers keep siblings of equal z as
    // they were. The local z is handed over here because copyPropertiesFrom() leaves it out; the
    // top copy therefore does not take over its original's.
    for (auto& c : children()) copy->addChild(c->clone(), c->localZ_);
    return copy;
}

}  // namespace engine
