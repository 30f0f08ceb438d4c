/*
 * Exercises Node from outside: entering and leaving the stage, child order, cascading looks,
 * coordinate conversion, layout rules, cloning and drawing order. Most tests hang a small tree
 * under the fixture's scene, which already runs, so a node added there enters at once. They then
 * change one property and read the result from the getters. Order is observed through a log of
 * strings, filled by callbacks or by a node that overrides draw.
 */
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Canvas.h"
#include "support/NullCanvas.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::StageFixture;

class NodeTest : public StageFixture {};

namespace {
// Compares with a tolerance because scaling and rotating in floating point need not land exactly
// on the round numbers expected.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

// The tree is joined before it goes on stage, so a single addChild must make both nodes enter and
// a single removal must make both leave. The parent comes first in both directions.
TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    auto parent = Node::create();
    auto child = Node::create();
    parent->enterCallback = [&] { log.push_back("enter parent"); };
    child->enterCallback = [&] { log.push_back("enter child"); };
    parent->exitCallback = [&] { log.push_back("exit parent"); };
    child->exitCallback = [&] { log.push_back("exit child"); };
    parent->addChild(child);
    EXPECT_TRUE(log.empty()) << "not on stage yet";
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "exit parent", "exit child"}));
}

TEST_F(NodeTest, ChildrenDrawByZThenArrival) {
    auto a = box(scene, "a", {}, 1);
    auto b = box(scene, "b", {}, -1);
    auto c = box(scene, "c", {}, 1);
    auto d = box(scene, "d", {}, 0);
    std::vector<std::string> names;
    // children() itself is in drawing order: lowest z first, and equal values in the order added,
    // which is why a stays ahead of c though d and b have moved before them.
    for (auto& n : scene->children()) names.push_back(n->name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(scene->childByName("c"), c);
    EXPECT_EQ(scene->childByName("zz"), nullptr);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto parent = box(scene, "p", {});
    auto child = box(parent, "c", {});
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    EXPECT_EQ(child->displayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(128);
    // Opacities multiply on the 0 to 255 scale: 128 * 128 / 255 is about 64.25, kept as 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 0}));
    // A fade that reached a node goes on below it though it does not cascade itself.
    auto grandchild = box(child, "g", {});
    EXPECT_EQ(grandchild->displayedOpacity(), 64);
    parent->setOpacity(255);
    EXPECT_EQ(grandchild->displayedOpacity(), 255);
}

TEST_F(NodeTest, TransformsConvertBetweenNodeAndDesignSpace) {
    auto parent = box(scene, "p", {100, 200, 400, 400});
    parent->setScale(2);
    auto child = box(parent, "c", {10, 20, 50, 50});
    // The child's origin lies at its position scaled by the parent and then shifted: 100 + 2 * 10
    // = 120 and 200 + 2 * 20 = 240.
    expectNear(child->convertToWorldSpace({0, 0}), {120, 240});
    expectNear(child->convertToNodeSpace({120, 240}), {0, 0});

    auto spun = box(scene, "r", {500, 500, 100, 50});
    spun->setAnchorPoint({0.5f, 0.5f});
    spun->setRotation(90);  // clockwise: the node's +x now points down
    // The anchor sits at (50, 25) in the node and at (500, 500) in the scene. The point (100, 25)
    // is 50 to its right, which the clockwise quarter turn makes 50 below, as y grows upwards.
    expectNear(spun->convertToWorldSpace({100, 25}), {500, 450});
    // Turned, the node reaches 50 up and down but only 25 to each side, so 40 above the anchor
    // hits and 60 beside it misses.
    EXPECT_TRUE(spun->hitTest({500, 540}));
    EXPECT_FALSE(spun->hitTest({560, 500}));
}

TEST_F(NodeTest, PercentLayoutEdgesAndStretch) {
    auto panel = box(scene, "panel", {0, 0, 1000, 500});
    auto pct = box(panel, "pct", {});
    pct->setAnchorPoint({0.5f, 0.5f});
    // Taken by reference because the edits must reach the node's own rule; a copy would leave the
    // layout as it was.
    auto& r = pct->layoutRuleRef();
    r.percentX = r.percentY = r.percentWidth = r.percentHeight = true;
    r.positionPercent = {0.5f, 0.25f};
    r.sizePercent = {0.1f, 0.2f};

    auto right = box(panel, "right", {0, 0, 100, 40});
    auto& rr = right->layoutRuleRef();
    rr.hEdge = LayoutRule::HEdge::Right;
    rr.vEdge = LayoutRule::VEdge::Top;
    rr.right = 10;
    rr.top = 20;

    auto stretched = box(panel, "stretch", {0, 0, 1, 1});
    auto& sr = stretched->layoutRuleRef();
    sr.stretchWidth = sr.stretchHeight = true;
    sr.left = 10, sr.right = 30, sr.top = 5, sr.bottom = 15;

    panel->doLayout();
    expectNear(pct->position(), {500, 125});
    EXPECT_EQ(pct->contentSize(), (Size{100, 100}));
    // Edge distances run from the panel's side to the node's near side: x = 1000 - 10 - 100 = 890,
    // y = 500 - 20 - 40 = 440.
    expectNear(right->position(), {890, 440});
    expectNear(stretched->position(), {10, 15});
    // Stretching fills what the margins leave, 1000 - 10 - 30 = 960 by 500 - 5 - 15 = 480,
    // replacing the 1 by 1 size given above.
    EXPECT_EQ(stretched->contentSize(), (Size{960, 480}));

    // The rules stay in force after a pass, so a second doLayout follows the new panel size
    // without setting them again.
    panel->setContentSize({2000, 1000});
    panel->doLayout();
    expectNear(right->position(), {1890, 940});
    EXPECT_EQ(stretched->contentSize(), (Size{1960, 980}));
}

TEST_F(NodeTest, CloneCopiesTheSubtreeDetached) {
    auto parent = box(scene, "p", {1, 2, 3, 4}, 5);
    parent->setUserData({"hp", "x"});
    parent->setOpacity(9);
    box(parent, "kid", {5, 6, 7, 8}, 2);
    auto copy = parent->clone();
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_FALSE(copy->isRunning());
    EXPECT_EQ(copy->name(), "p");
    EXPECT_EQ(copy->userData(), parent->userData());
    EXPECT_EQ(copy->opacity(), 9);
    ASSERT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(copy->children()[0]->name(), "kid");
    EXPECT_EQ(copy->children()[0]->localZOrder(), 2);
    // Compares pointers: the copy must own new children, not share the original's.
    EXPECT_NE(copy->children()[0], parent->children()[0]);
}

TEST_F(NodeTest, RemovingAChildInsideItsExitHandlerIsSafe) {
    auto parent = box(scene, "p", {});
    auto a = box(parent, "a", {});
    auto b = box(parent, "b", {});
    // Changes the parent's child list while the parent is taking its children off stage. Only b is
    // detached, so a remains as the single child.
    a->exitCallback = [&] { b->removeFromParent(); };
    parent->removeFromParent();
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->isRunning());
    EXPECT_FALSE(a->isRunning());
}

namespace {

// A node that notes its name, the opacity it is drawn with and its world position when drawn.
class NotingNode : public Node {
public:
    // Keeps a reference, so the log must outlive each node that may still be drawn.
    explicit NotingNode(std::vector<std::string>& log) : log_(log) {}
    void draw(Canvas&, const Affine& toWorld, uint8_t opacity, Color3B) override {
        const Vec2 at = toWorld.apply({0, 0});
        log_.push_back(name() + " " + std::to_string(opacity) + " " + std::to_string(int(at.x)));
    }

private:
    std::vector<std::string>& log_;
};

using testing_support::NullCanvas;

}  // namespace

TEST_F(NodeTest, AGlobalZAboveZeroDrawsTheSubtreeAfterTheWholeTreeWhereItStands) {
    std::vector<std::string> log;
    auto make = [&](const Node::Ptr& parent, const std::string& name) {
        auto n = std::make_shared<NotingNode>(log);
        n->setName(name);
        parent->addChild(n);
        return n;
    };
    auto root = make(scene, "root");
    auto dialog = make(root, "dialog");
    dialog->setPosition(100, 0);
    dialog->setCascadeOpacityEnabled(true);
    dialog->setOpacity(128);
    auto hand = make(dialog, "hand");
    auto finger = make(hand, "finger");
    auto cover = make(root, "cover");
    auto high = make(root, "high");
    NullCanvas canvas;

    // Calls visit directly on root, so the scene above it adds nothing to the log. The numbers
    // logged are opacity and world x; 100 is the dialog's offset, inherited by hand and finger.
    root->visit(canvas, Affine{}, 255, {255, 255, 255});
    EXPECT_EQ(log, (std::vector<std::string>{"root 255 0", "dialog 128 100", "hand 128 100", "finger 128 100",
                                             "cover 255 0", "high 255 0"}));

    // Raised: drawn last, in its place and with what its parents give it (the dialog's fade, on
    // through the hand, which does not cascade itself); higher values later still.
    log.clear();
    high->setGlobalZOrder(2);
    hand->setGlobalZOrder(1);
    root->visit(canvas, Affine{}, 255, {255, 255, 255});
    EXPECT_EQ(log, (std::vector<std::string>{"root 255 0", "dialog 128 100", "cover 255 0", "hand 128 100",
                                             "finger 128 100", "high 255 0"}));
}
