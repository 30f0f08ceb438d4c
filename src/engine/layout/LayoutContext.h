#pragma once
// What a layout is built with and what building it gives: the callback
// provider that wires controls to a view, the factory of embedded views, the
// registry of custom node kinds, and the result (root and timeline).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"
#include "engine/storage/Json.h"

namespace engine::layout {

// A control's listener as a view provides it: the node and the event kind
// (none for clicks; the touch phase 0..3; 0 selected / 1 unselected for check
// boxes; 0 attach, 1 detach, 2 insert, 3 delete for text fields; the track
// index for animation completions).
using Handler = std::function<void(Node* node, std::optional<int> kind)>;

// Asked once per wired control with the layout's base name ("diban" for
// "Common.diban"; empty for animation completions), the node and the callback
// name; an empty answer leaves the control unwired.
using CallbackProvider =
    std::function<Handler(const std::string& layoutFile, Node* node, const std::string& callbackName)>;

// Creates an embedded view by screen name and optional layout name (empty when
// the layout gives none); null when the screen cannot be made.
using ViewFactory = std::function<Node::Ptr(const std::string& screenName, const std::string& layoutName)>;

struct LoadContext;

// What a custom node's factory is told besides its properties.
struct CustomNodeContext {
    const LoadContext& load;
    std::string layoutFile;  // base name of the layout being built
    std::string nodePath;    // the node's path in that layout, for messages
    // Reports a fault in one of the node's "props"; the layout then fails to load.
    std::function<void(const std::string& property, const std::string& message)> fail;
};

// Builds a node of a custom kind from the "props" object of its layout entry;
// null (after reporting through fail) when it cannot.
using CustomNodeFactory = std::function<Node::Ptr(const json::Json& props, const CustomNodeContext& context)>;

// Everything a layout is built with. Nested plates are built with the same context.
struct LoadContext {
    // May be empty: nothing is wired.
    CallbackProvider callbacks;
    // May be empty: embedded views become empty plain nodes, so layouts can be checked alone.
    ViewFactory views;
    // Custom node kinds by kind name; built-in kind names cannot be replaced.
    std::map<std::string, CustomNodeFactory> customKinds;
};

// A built layout: the root of its tree and its timeline (never null; empty when
// the file has none).
struct LayoutResult {
    Node::Ptr root;
    std::shared_ptr<Timeline> animation;
};

}  // namespace engine::layout
