#pragma once
// Change tracking for the idle loop: the window redraws only when something
// visible changed since the last frame, and dispatchers cache the scene-graph
// order until the tree changes.

#include <cstdint>

namespace engine {

// Something visible changed: the next frame must be drawn.
void markDirty();
// Returns whether a redraw was requested since the last call, and clears it.
bool consumeDirty();

// Counter bumped on every change of tree structure or child order.
uint64_t treeGeneration();
void bumpTreeGeneration();

}  // namespace engine
