/*
 * Answers name lookups in a built layout from a cache first and by a level-by-level walk of the
 * tree otherwise. The cache shares ownership of what it holds, so a pointer handed out stays valid
 * as long as this object lives.
 */
#include "packages/mvc/LayoutUi.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "packages/mvc/View.h"

namespace mvc {
namespace {

// An embedded view's tree is its own: the host never looks inside it.
bool isEmbeddedView(const engine::Node& node) {
    return dynamic_cast<const View*>(&node) != nullptr;
}

}  // namespace

LayoutUi::LayoutUi(engine::layout::LayoutResult result, std::string file)
    : root_(std::move(result.root)), animation_(std::move(result.animation)), file_(std::move(file)) {}

engine::Node* LayoutUi::find(const std::string& name) {
    if (auto it = found_.find(name); it != found_.end()) return it->second.get();
    engine::Node::Ptr node = search(name);
    if (!node) {
        if (engine::log::level() <= engine::log::Level::Debug)
            engine::log::debug(file_ + ": no node \"" + name + "\"");
        return nullptr;
    }
    // Taken before the shared pointer is moved into the cache, which leaves the local one empty.
    engine::Node* raw = node.get();
    found_.emplace(name, std::move(node));
    return raw;
}

std::vector<std::string> LayoutUi::foundNames() const {
    std::vector<std::string> names;
    names.reserve(found_.size());
    for (const auto& [name, node] : found_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

engine::Node::Ptr LayoutUi::search(const std::string& name) const {
    if (engine::Node::Ptr child = root_->childByName(name)) return child;
    std::vector<engine::Node*> level;
    for (const auto& child : root_->children()) level.push_back(child.get());
    while (!level.empty()) {
        std::vector<engine::Node*> next;
        for (engine::Node* node : level) {
            // An embedded view can itself be found, as a child of the node above it; only what
            // lies below it is skipped, so equal names inside it cannot shadow the host's.
            if (isEmbeddedView(*node)) continue;
            if (engine::Node::Ptr child = node->childByName(name)) return child;
            for (const auto& grandChild : node->children()) next.push_back(grandChild.get());
        }
        // The walk ends when a level contributes no further nodes, which also covers a root
        // without children.
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace mvc
