#pragma once
// Services that keep per-node state (listeners) register here to hear when a
// node is cleaned up or destroyed, without the node knowing about them.

#include <functional>

namespace engine {

class Node;

int addNodeCleanupHook(std::function<void(Node*)> hook);
void removeNodeCleanupHook(int id);
void runNodeCleanupHooks(Node* node);

}  // namespace engine
