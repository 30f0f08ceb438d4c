#pragma once
// The scene-graph node: a named, reference-counted element with a transform,
// colour and opacity that may cascade to its children, user data from layout
// files, percent layout against its parent, and enter/exit notifications when
// it joins or leaves the running scene.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Action;
class Canvas;

// How a node places and sizes itself inside its parent during a layout pass.
// Edges pin the node at a margin; stretch keeps both margins of an axis.
struct LayoutRule {
    enum class HEdge { None, Left, Right, Center };
    enum class VEdge { None, Bottom, Top, Center };

    bool percentX = false, percentY = false;  // position as a fraction of the parent's size
    Vec2 positionPercent;
    bool percentWidth = false, percentHeight = false;  // size as a fraction of the parent's size
    Vec2 sizePercent;
    HEdge hEdge = HEdge::None;
    VEdge vEdge = VEdge::None;
    float left = 0, right = 0, top = 0, bottom = 0;  // margins to the parent's edges
    bool stretchWidth = false, stretchHeight = false;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;

    static Ptr create() { return std::make_shared<Node>(); }
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Kind name used in diagnostics and by the layout loader ("Node", "Image", ...).
    virtual const char* kind() const { return "Node"; }

    // --- identity -----------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Strings a layout file attached to the node; the first one is passed to handlers.
    const std::vector<std::string>& userData() const { return userData_; }
    void setUserData(std::vector<std::string> data) { userData_ = std::move(data); }

    // --- tree ---------------------------------------------------------------
    void addChild(Ptr child, int localZ = 0);
    // cleanup stops the child's actions, delays and node-bound listeners; without it
    // the child is only taken off stage and can be added again.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    // Children in drawing order: by local z, then by the order they were added.
    const std::vector<Ptr>& children() const;
    size_t childCount() const { return children_.size(); }
    // First direct child with that name.
    Ptr childByName(const std::string& name) const;
    int localZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Above 0, the node and its subtree are drawn after the whole tree (in rising order,
    // tree order among equals) instead of in their place: a pointer kept above every
    // screen drawn later. 0, the default, draws in tree order.
    int globalZOrder() const { return globalZ_; }
    void setGlobalZOrder(int z);
    // The root of the tree this node is in.
    Node* root();
    const Node* root() const;

    // --- geometry -----------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { setScaleX(s), setScaleY(s); }
    void setScaleX(float s);
    void setScaleY(float s);
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    // Mirrors the node's own content (not its children) when drawn.
    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool f);
    void setFlippedY(bool f);
    bool isVisible() const { return visible_; }
    void setVisible(bool v);
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;
    // The node's own rectangle in its local space: (0, 0, width, height).
    Rect localBounds() const { return {0, 0, size_.width, size_.height}; }

    // --- transforms ---------------------------------------------------------
    Affine nodeToParentTransform() const;
    // Into the space of the tree's root (the scene, i.e. design coordinates).
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // The point lies on the node's rectangle (given in world space).
    bool hitTest(Vec2 world) const;

    // --- colour and opacity -------------------------------------------------
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o);
    Color3B color() const { return color_; }
    void setColor(Color3B c);
    bool cascadeOpacity() const { return cascadeOpacity_; }
    bool cascadeColor() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool on);
    void setCascadeColorEnabled(bool on);
    // Own opacity times what the parent passes on: its displayed opacity when it cascades or
    // when an ancestor's cascade already reached it (a fade reaches the whole subtree).
    uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    // --- layout -------------------------------------------------------------
    const std::optional<LayoutRule>& layoutRule() const { return layout_; }
    void setLayoutRule(std::optional<LayoutRule> rule);
    LayoutRule& layoutRuleRef();  // creates the rule when absent
    // Places and sizes this node's descendants by their rules against their parents.
    void doLayout();
    // Applies this node's own rule against the given parent size.
    void applyLayoutRule(Size parentSize);

    // --- life on stage ------------------------------------------------------
    // Part of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, delays and listeners of this node and its subtree.
    virtual void cleanup();
    // Hooks for views: called from onEnter/onExit after the node's own state changed.
    std::function<void()> enterCallback;
    std::function<void()> exitCallback;

    // --- actions and delays -------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    size_t runningActionCount() const;
    // Runs fn once after the given seconds (0: on the next frame); ends with the node.
    uint64_t scheduleOnce(double seconds, std::function<void()> fn);
    // Runs fn every frame with the frame's seconds; ends with the node.
    uint64_t scheduleUpdate(std::function<void(float)> fn);
    // The same for an update that only changes the look (a loop): it waits while the node is hidden.
    uint64_t scheduleLookUpdate(std::function<void(float)> fn);
    void unschedule(uint64_t id);

    // --- drawing and copying ------------------------------------------------
    // Draws the subtree: children below z 0, the node's content, then the rest.
    void visit(Canvas& canvas, const Affine& parentToWorld, uint8_t parentOpacity, Color3B parentColor);
    // Draws the node's own content; the default node has none.
    virtual void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color);
    // Whether everything draw() paints lies inside localBounds(), so that a change of
    // the node repaints only its rectangle. Kinds that cannot promise it say no (the default
    // for every kind but the plain node), and their changes repaint the whole picture.
    virtual bool drawsInsideBounds() const;
    // The rectangle (local space) everything draw() paints lies in: localBounds() for the
    // kinds that draw inside it, wider for those whose drawing may run past it (text);
    // nothing when the kind cannot tell.
    virtual std::optional<Rect> drawBox() const;
    // The part of its rectangle (local space) that draw() covers fully opaque at full
    // opacity, hiding whatever was drawn there before; nothing for most kinds.
    virtual std::optional<Rect> opaqueArea() const;
    // Whether the node clips its subtree's drawing (and touches) to its rectangle.
    virtual bool clipsChildren() const { return false; }
    // Where the subtree was last drawn, in world space; nothing before its first draw.
    const std::optional<Rect>& drawnBox() const { return drawnBox_; }
    // Widens the drawn box (and every ancestor's) over r: where a changed descendant
    // now stands, so that a partial draw does not pass its ancestors by.
    void coverInDrawnBoxes(const Rect& r) const;
    // While set, visit passes by subtrees last drawn outside the area (world space).
    static void setDrawArea(std::optional<Rect> area);
    // Where the subtree would be drawn now, in world space (nothing when hidden), or
    // false when a visible node in it cannot promise to stay inside its rectangle.
    bool boxNow(std::optional<Rect>& box) const;
    // The part of the world that the clipping ancestors let this node draw on; nothing
    // when none clips.
    std::optional<Rect> ancestorClip() const;
    // A deep copy of the subtree, not attached to any parent.
    Ptr clone() const;

protected:
    // A new node of the same kind with the same own properties (children excluded).
    virtual Ptr cloneSelf() const;
    void copyPropertiesFrom(const Node& other);
    // Called after the content size changed.
    virtual void onSizeChanged() {}
    // Opens a clip around the subtree's drawing (the node's own included) and
    // answers whether it did; visit closes it afterwards.
    virtual bool pushChildClip(Canvas&, const Affine&) { return false; }

private:
    void sortChildren() const;
    // visit without putting the node off for its global z.
    void visitInPlace(Canvas& canvas, const Affine& parentToWorld, uint8_t parentOpacity,
                      Color3B parentColor);

    std::string name_;
    int tag_ = -1;
    std::vector<std::string> userData_;

    Node* parent_ = nullptr;
    mutable std::vector<Ptr> children_;
    mutable bool childrenSorted_ = true;
    int localZ_ = 0;
    int globalZ_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool flipX_ = false, flipY_ = false, visible_ = true;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    // The opacity the parent passes on to this node (255 when none).
    uint8_t inheritedOpacity() const;
    // Whether a node passes its opacity to its children: it cascades, or a cascade reached it.
    static bool passesOpacity(bool cascades, uint8_t inherited);

    std::optional<LayoutRule> layout_;
    bool running_ = false;
    // A record of the last draw, widened by partial draws: not part of the node's state.
    mutable std::optional<Rect> drawnBox_;
};

}  // namespace engine
