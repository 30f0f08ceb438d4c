#pragma once
// Reads the "timeline" object of a layout file into a Timeline whose tracks
// point at nodes of the tree already built from the same file.

#include <functional>
#include <memory>
#include <string>

#include "engine/layout/Diagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/storage/Json.h"

namespace engine::layout {

struct KindSpec;

// What the reader needs from the built tree.
struct TimelineTargets {
    // The node at a path below the root ("" is the root itself), or null.
    std::function<Node::Ptr(const std::string& path)> resolve;
    // The kind a node was built as, or null when it has no built-in kind.
    std::function<const KindSpec*(const Node& node)> kindOf;
};

// The timeline, or null after reporting every fault found to diagnostics.
std::shared_ptr<Timeline> readTimeline(const json::Json& value, const std::string& file,
                                       const TimelineTargets& targets, Diagnostics& diagnostics);

}  // namespace engine::layout
