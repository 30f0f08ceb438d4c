#pragma once
// Change tracking for the idle loop: the window redraws only when something
// visible changed since the last frame, and then only where it changed when it
// can tell; dispatchers cache the scene-graph order until the tree changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Something visible changed somewhere: the next frame draws the whole picture.
void markDirty();
// The node's own look changed (place, size, opacity, colour, picture): the next
// frame need only draw again where its subtree was and where it is now. Nothing
// while the node or an ancestor is hidden: none of it shows.
void markDirty(const Node& node);
// The node was shown or hidden: marked as above unless an ancestor hides it anyway.
void markShownOrHidden(const Node& node);
// A subtree that showed left the tree, or children changed order: the next frame need
// only draw again where the subtree was last drawn (world space).
void markDrawnBox(const Node& node);
// Returns whether a redraw was requested since the last call, and clears it.
bool consumeDirty();
// Whether a redraw is waiting, without clearing it (the loop paces its frames).
bool isDirty();

// What changed since the last frame: nothing, the whole picture, or some nodes.
struct Damage {
    bool dirty = false;
    bool whole = false;
    std::vector<std::weak_ptr<const Node>> nodes;
    std::vector<Rect> areas;  // world space, already clipped
};
// Takes the changes since the last call (or consumeDirty), clearing them.
Damage consumeDamage();
// The world-space areas a frame must draw again for damage: where each damaged
// subtree was last drawn and where it stands now, but for subtrees wholly under
// an opaque node drawn after them. Nothing when only the whole picture will do
// (a change anywhere, or a subtree that may draw outside its nodes); no area
// when no damage shows, so that nothing need be drawn or presented.
std::optional<std::vector<Rect>> damagedAreas(const Damage& damage);
// The same areas as the one rectangle holding them all; an empty rectangle when none.
std::optional<Rect> damagedArea(const Damage& damage);
// Whether an area damagedArea gave leaves nothing to draw.
inline bool nothingToDraw(const std::optional<Rect>& area) {
    return area && (area->size.width <= 0 || area->size.height <= 0);
}

// Counter bumped on every change of tree structure or child order.
uint64_t treeGeneration();
// Bumps it; what the change shows is marked apart (markDirty, markDrawnBox).
void bumpTreeGeneration();

}  // namespace engine
