/*
 * Builds a fixed tree of named nodes under one root: a background that stretches, then labels,
 * shapes and a framed paragraph placed at fractions of the root. Nothing here computes final
 * positions; the layout rules are only filled in, to be resolved once the root has a size.
 */
#include "engine/sdl/DemoScene.h"

#include "engine/sdl/DemoNodes.h"

namespace engine {
namespace {

// Centres n at the given fractions of its parent.
void placeAt(Node& n, float fx, float fy, Size size) {
    // With the anchor in the middle, the fractions below place the node's centre and not its
    // corner.
    n.setAnchorPoint({0.5f, 0.5f});
    n.setContentSize(size);
    LayoutRule& rule = n.layoutRuleRef();
    rule.percentX = rule.percentY = true;
    rule.positionPercent = {fx, fy};
}

Node::Ptr label(const char* name, const char* text, float size, Color4B color, float fy,
                Color4B outline = {0, 0, 0, 0}, float outlineWidth = 0) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.outlineColor = outline;
    style.outlineWidth = outlineWidth;
    style.hAlign = TextStyle::HAlign::Center;
    style.vAlign = TextStyle::VAlign::Center;
    auto n = TextNode::create(text, style);
    n->setName(name);
    // The box is 1.6 times the text size high, so size 40 gets 64 units, leaving room around the
    // line for an outline.
    placeAt(*n, 0.5f, fy, {1000, size * 1.6f});
    return n;
}

Node::Ptr shape(const char* name, ShapeNode::Shape kind, Color4B c, float fx, float fy, Size size,
                float radius = 0, float lineWidth = 2) {
    auto n = ShapeNode::create(kind, c, radius, lineWidth);
    n->setName(name);
    placeAt(*n, fx, fy, size);
    return n;
}

}  // namespace

Node::Ptr makeDemoScene() {
    using S = ShapeNode::Shape;
    auto root = Node::create();
    root->setName("demo");

    // It gets no content size because both stretch flags take it from the parent. Being opaque and
    // as large as the root, it must be drawn before its siblings.
    auto background = ShapeNode::create(S::Rect, {24, 28, 36, 255});
    background->setName("background");
    LayoutRule& fill = background->layoutRuleRef();
    fill.stretchWidth = fill.stretchHeight = true;
    root->addChild(background, -1);

    root->addChild(label("english", "A lone man in a wild land", 68, {240, 240, 235, 255}, 0.88f));
    // The only label with an outline; the others keep the default width of 0.
    root->addChild(
        label("simplified", "荒野里的一个人", 84, {240, 200, 120, 255}, 0.80f, {90, 40, 10, 255}, 4));
    root->addChild(label("traditional", "荒野裡的一個人", 84, {150, 200, 255, 255}, 0.72f));

    root->addChild(shape("rect", S::Rect, {200, 70, 60, 255}, 0.27f, 0.58f, {300, 190}));
    root->addChild(shape("rounded", S::RoundedRect, {80, 170, 110, 255}, 0.73f, 0.58f, {300, 190}, 44));
    root->addChild(shape("ellipse", S::Ellipse, {70, 120, 210, 255}, 0.27f, 0.42f, {320, 190}));
    auto rotated = shape("rotated", S::Rect, {230, 150, 50, 255}, 0.73f, 0.42f, {240, 150});
    rotated->setRotation(30);
    root->addChild(rotated);
    // The radius of 0 is passed just to reach the line width of 6.
    root->addChild(shape("line", S::Line, {220, 220, 220, 255}, 0.5f, 0.31f, {820, 110}, 0, 6));

    // Frame and paragraph share a centre: the 880 x 260 text box leaves 30 units at the sides and
    // 20 above and below inside the 940 x 300 frame.
    root->addChild(shape("frame", S::Frame, {200, 190, 160, 255}, 0.5f, 0.15f, {940, 300}, 28, 5));
    TextStyle para;
    para.size = 40;
    para.color = {210, 210, 200, 255};
    para.wrapWidth = 860;
    para.hAlign = TextStyle::HAlign::Center;
    para.vAlign = TextStyle::VAlign::Center;
    auto paragraph = TextNode::create(
        "Rain on the ridge. The fire is low, the water is nearly gone, and the night is long. "
        "雨落山脊，火將熄。",
        para);
    paragraph->setName("paragraph");
    placeAt(*paragraph, 0.5f, 0.15f, {880, 260});
    root->addChild(paragraph);
    return root;
}

}  // namespace engine
