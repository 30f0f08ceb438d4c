#pragma once
// Scene-graph order for dispatch: nodes of a tree from the one drawn last (the
// front-most) to the one drawn first. Cached until the tree changes.

#include <unordered_map>

namespace engine {

class Node;

// Rank of every node under root; a higher rank is further to the front.
const std::unordered_map<const Node*, int>& drawRanks(Node* root);

}  // namespace engine
