#include "engine/core/Cover.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
namespace {

// Antialiased edges let a little through: a cover counts only inside this margin.
constexpr float kEdge = 2;

bool upright(const Affine& m) {
    return m.b == 0 && m.c == 0;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

// Whether a node of the subtree (kid of a node whose world transform is parentToWorld)
// hides the area. Clipping inside the subtree is followed by not looking past a clip
// that leaves part of the area out.
bool coveredBy(const Node& kid, const Affine& parentToWorld, const Rect& area) {
    struct Walk {
        const Node* node;
        Affine toWorld;
    };
    std::vector<Walk> stack{{&kid, parentToWorld * kid.nodeToParentTransform()}};
    while (!stack.empty()) {
        const Walk at = stack.back();
        stack.pop_back();
        const Node& n = *at.node;
        // Last drawn away from some of the area: nothing in it hides all of it.
        if (!n.isVisible() || !n.drawnBox() || !inside(area, *n.drawnBox())) continue;
        const Rect own = worldBox(at.toWorld, n.localBounds());
        if (n.clipsChildren() && (!upright(at.toWorld) || !inside(area, own))) continue;
        if (std::optional<Rect> opaque = n.opaqueArea();
            opaque && upright(at.toWorld) && n.displayedOpacity() == 255) {
            const Rect r = worldBox(at.toWorld, *opaque);
            const Rect solid{r.minX() + kEdge, r.minY() + kEdge, r.size.width - 2 * kEdge,
                             r.size.height - 2 * kEdge};
            if (inside(area, solid)) return true;
        }
        for (const auto& child : n.children())
            stack.push_back({child.get(), at.toWorld * child->nodeToParentTransform()});
    }
    return false;
}

}  // namespace

bool underOpaqueCover(const Node& node, const Rect& area) {
    // Put off to the end of the pass, the subtree is drawn after anything that could cover it.
    for (const Node* n = &node; n; n = n->parent())
        if (n->globalZOrder() > 0) return false;
    const Node* child = &node;
    for (const Node* parent = node.parent(); parent; child = parent, parent = parent->parent()) {
        const Affine parentToWorld = parent->nodeToWorldTransform();
        const auto& kids = parent->children();  // in drawing order
        auto at = std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == child; });
        if (at == kids.end()) return false;
        for (++at; at != kids.end(); ++at)
            if (coveredBy(**at, parentToWorld, area)) return true;
    }
    return false;
}

}  // namespace engine
