#pragma once
// Opaque covers of a drawn tree: a change wholly under an opaque node drawn after
// it cannot show, so the frame need not draw it (a looping picture under a
// dialog's solid back costs nothing).

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Whether the area (world space) of the node's subtree lies wholly under one shown
// node that paints it opaque (Node::opaqueArea) and is drawn after all of the
// subtree. Only subtrees last drawn over the whole area are searched.
bool underOpaqueCover(const Node& node, const Rect& area);

}  // namespace engine
