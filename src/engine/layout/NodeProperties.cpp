// Properties every node accepts: identity, place and size (absolute, percent
// of the parent, pinned to edges with margins, stretched), transform and look.

#include <cmath>

#include "engine/layout/NodeKinds.h"

namespace engine::layout {
namespace {

using H = LayoutRule::HEdge;
using V = LayoutRule::VEdge;

// [x|null, y|null] in percent of the parent: each axis given is set on the rule.
void percentPair(Node& n, const Json& v, PropertyReader& r, bool position) {
    // The whole pair is checked before the rule is touched, so a bad y does not leave x half
    // applied. A null axis counts as valid here and is skipped below.
    bool ok = v.is_array() && v.size() == 2;
    for (size_t i = 0; ok && i < 2; ++i)
        ok = v[i].is_null() || (v[i].is_number() && std::isfinite(v[i].get<double>()));
    if (!ok) {
        r.fail("must be [x, y] in percent, either may be null");
        return;
    }
    // The percent, edge, margin and stretch properties share this one rule. Each writes only its
    // own fields, so they add up instead of replacing one another.
    LayoutRule& rule = n.layoutRuleRef();
    for (size_t i = 0; i < 2; ++i) {
        if (v[i].is_null()) continue;
        // Stored as a fraction: [50, null] as a position sets percentX and positionPercent.x = 0.5
        // and leaves the y fields as they were.
        const float f = v[i].get<float>() / 100.0f;
        if (position) {
            (i == 0 ? rule.percentX : rule.percentY) = true;
            (i == 0 ? rule.positionPercent.x : rule.positionPercent.y) = f;
        } else {
            // Only sizes are refused below zero. A position of -10 is accepted and stored as -0.1.
            if (f < 0) {
                r.fail("must not be negative");
                return;
            }
            (i == 0 ? rule.percentWidth : rule.percentHeight) = true;
            (i == 0 ? rule.sizePercent.x : rule.sizePercent.y) = f;
        }
    }
}

void margins(Node& n, const Json& v, PropertyReader& r) {
    if (!v.is_object()) {
        r.fail("must be an object of left, right, top and bottom");
        return;
    }
    LayoutRule& rule = n.layoutRuleRef();
    // A copy is needed, because setProperty below overwrites the string that property() refers to.
    const std::string outer = r.property();
    for (const auto& [key, value] : v.items()) {
        // Maps the key to the field it sets; null marks an unknown key. Margins left out of the
        // object keep their current value.
        float* field = key == "left"     ? &rule.left
                       : key == "right"  ? &rule.right
                       : key == "top"    ? &rule.top
                       : key == "bottom" ? &rule.bottom
                                         : nullptr;
        // Set before the checks, so that a fault names the member, such as "margins.left".
        r.setProperty(outer + "." + key);
        // Goes on after an unknown key, so one pass reports every bad margin in the object.
        if (!field) {
            r.fail("unknown margin (left, right, top or bottom)");
            continue;
        }
        // number accepts negative values, so a margin may be below zero.
        if (auto f = r.number(value)) *field = *f;
    }
    // Puts the outer name back, so that later faults are not blamed on the last margin read.
    r.setProperty(outer);
}

// The order of this table matters, since properties are applied in it whatever the file's order.
// Each setter runs only when its read succeeded; a failed read has already been reported and
// leaves the node's value alone.
PropertyGroup makeNodeProperties() {
    return {
        prop<Node>("tag",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // The range is symmetric, so -2147483648 is refused.
                       if (auto t = r.integer(v, -2147483647, 2147483647)) n.setTag(*t);
                   }),
        prop<Node>("userData",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // The list is taken whole or not at all: one entry that is not a string
                       // rejects it.
                       if (auto s = r.strings(v)) n.setUserData(std::move(*s));
                   }),
        prop<Node>("size",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto s = r.size(v)) n.setContentSize(*s);
                   }),
        prop<Node>("anchor",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // Any finite pair passes; values outside 0..1 are not refused.
                       if (auto a = r.vec2(v)) n.setAnchorPoint(*a);
                   }),
        prop<Node>("position",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto p = r.vec2(v)) n.setPosition(*p);
                   }),
        prop<Node>("percentPosition",
                   [](Node& n, const Json& v, PropertyReader& r) { percentPair(n, v, r, true); }),
        prop<Node>("percentSize",
                   [](Node& n, const Json& v, PropertyReader& r) { percentPair(n, v, r, false); }),
        prop<Node>(
            "hEdge",
            [](Node& n, const Json& v, PropertyReader& r) {
                // The type is spelled out because it cannot be deduced from the nested braces.
                // Matching is exact, so "Left" is a fault whose message lists the four names.
                if (auto e = r.choice<H>(
                        v,
                        {{"none", H::None}, {"left", H::Left}, {"right", H::Right}, {"center", H::Center}}))
                    n.layoutRuleRef().hEdge = *e;
            }),
        prop<Node>(
            "vEdge",
            [](Node& n, const Json& v, PropertyReader& r) {
                if (auto e = r.choice<V>(
                        v,
                        {{"none", V::None}, {"top", V::Top}, {"bottom", V::Bottom}, {"center", V::Center}}))
                    n.layoutRuleRef().vEdge = *e;
            }),
        prop<Node>("margins", margins),
        prop<Node>("stretchWidth",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.layoutRuleRef().stretchWidth = *b;
                   }),
        prop<Node>("stretchHeight",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.layoutRuleRef().stretchHeight = *b;
                   }),
        prop<Node>("zOrder",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // Whole numbers written as 5.0 are accepted too; 5.5 is a fault.
                       if (auto z = r.integer(v, -1000000, 1000000)) n.setLocalZOrder(*z);
                   }),
        prop<Node>("visible",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.setVisible(*b);
                   }),
        prop<Node>("scale",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // One number scales both axes, a pair scales each: 1.5 sets 1.5 for both,
                       // [2, 0.5] sets x to 2 and y to 0.5. Any other shape falls to vec2, so its
                       // fault asks for [x, y].
                       if (v.is_number()) {
                           if (auto s = r.number(v)) n.setScale(*s);
                       } else if (auto s = r.vec2(v)) {
                           n.setScaleX(s->x);
                           n.setScaleY(s->y);
                       }
                   }),
        prop<Node>("rotation",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto d = r.number(v)) n.setRotation(*d);
                   }),
        prop<Node>("skew",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // Both axes must be given; a lone number is a fault here, unlike for scale.
                       if (auto s = r.vec2(v)) {
                           n.setSkewX(s->x);
                           n.setSkewY(s->y);
                       }
                   }),
        prop<Node>("flipX",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.setFlippedX(*b);
                   }),
        prop<Node>("flipY",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.setFlippedY(*b);
                   }),
        prop<Node>("opacity",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // Given as 0..255, not as a fraction: 127.5 rounds to 128, while 1 is
                       // almost transparent.
                       if (auto o = r.byte(v)) n.setOpacity(*o);
                   }),
        prop<Node>("color",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       // Exactly three channels; a fourth is refused, as transparency has its own
                       // property, "opacity".
                       if (auto c = r.color3(v)) n.setColor(*c);
                   }),
        prop<Node>("cascadeOpacity",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.setCascadeOpacityEnabled(*b);
                   }),
        prop<Node>("cascadeColor",
                   [](Node& n, const Json& v, PropertyReader& r) {
                       if (auto b = r.boolean(v)) n.setCascadeColorEnabled(*b);
                   }),
    };
}

}  // namespace

// Built on first use and shared; kinds copy it through joined, so they cannot alter it for one
// another.
const PropertyGroup& nodeProperties() {
    static const PropertyGroup group = makeNodeProperties();
    return group;
}

}  // namespace engine::layout
