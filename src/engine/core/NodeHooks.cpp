/*
 * Keeps one process-wide list of callbacks and runs them in registration order for a given node.
 */
#include "engine/core/NodeHooks.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Hook {
    int id;
    std::function<void(Node*)> fn;
};

std::vector<Hook>& hooks() {
    static std::vector<Hook> h;
    return h;
}
int g_nextId = 1;

}  // namespace

// Ids start at 1 and are not reused, so a removed id cannot later match another hook.
int addNodeCleanupHook(std::function<void(Node*)> hook) {
    hooks().push_back({g_nextId, std::move(hook)});
    return g_nextId++;
}

void removeNodeCleanupHook(int id) {
    auto& h = hooks();
    for (auto it = h.begin(); it != h.end(); ++it) {
        if (it->id == id) {
            h.erase(it);
            return;
        }
    }
}

void runNodeCleanupHooks(Node* node) {
    for (auto& h : hooks()) h.fn(node);
}

}  // namespace engine
