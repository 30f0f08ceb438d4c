#pragma once
// The skeletal animation kind of the game's layouts: a skeleton player built
// from a skeleton data file at scale 1. Layouts also name an atlas file; our
// skeleton format draws shapes and needs none, so the name is only kept.

#include <string>

#include "engine/skeleton/SkeletonNode.h"

namespace customNodes {

// A player for the skeleton file (a name below the search roots). A file that
// cannot be loaded gives a node that draws nothing (logged by the player).
engine::skeleton::SkeletonNode::Ptr createSpineEx(const std::string& skeletonFile, const std::string& atlasFile);

}  // namespace customNodes
