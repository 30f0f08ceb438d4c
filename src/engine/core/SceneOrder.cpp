/*
 * Numbers a tree's nodes in a recursive walk and keeps the result in a single process-wide map,
 * rebuilt when the root or the tree generation differs from the previous call.
 */
#include "engine/core/SceneOrder.h"

#include "engine/core/Dirty.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Same walk as drawing: children below z 0, the node itself, then the rest.
void rank(const Node* n, std::unordered_map<const Node*, int>& out, int& next) {
    const auto& kids = n->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) rank(kids[i].get(), out, next);
    // With children at z -1 and 0 under a root, the ranks are 0, root 1, then 2.
    out[n] = next++;
    for (; i < kids.size(); ++i) rank(kids[i].get(), out, next);
}

}  // namespace

const std::unordered_map<const Node*, int>& drawRanks(Node* root) {
    static std::unordered_map<const Node*, int> cache;
    static const Node* cachedRoot = nullptr;
    static uint64_t cachedGeneration = 0;
    if (root != cachedRoot || treeGeneration() != cachedGeneration) {
        cache.clear();
        int next = 0;
        if (root) rank(root, cache, next);
        cachedRoot = root;
        cachedGeneration = treeGeneration();
    }
    // Callers share this map: a later call may refill it.
    return cache;
}

}  // namespace engine
