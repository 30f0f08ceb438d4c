#pragma once
// The scene the window shows until the game's own start-up exists: shapes,
// a rotated rectangle and English, simplified and traditional Chinese text,
// placed by layout rules so it follows the window's size.

#include "engine/core/Node.h"

namespace engine {

// A new test scene; size it to the visible size and call doLayout() before drawing.
Node::Ptr makeDemoScene();

}  // namespace engine
