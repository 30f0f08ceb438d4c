#pragma once
// Builds node trees from parsed layout files: kinds, properties, children,
// callbacks, embedded views, nested plates and custom nodes, then the
// timeline over the result. One builder serves a layout and all the plates
// it nests, so that a plate that nests itself is caught.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/layout/Diagnostics.h"
#include "engine/layout/LayoutContext.h"
#include "engine/layout/NodeKinds.h"

namespace engine::layout {

class LayoutBuilder {
public:
    // Faults of this layout and its plates all go to diagnostics.
    LayoutBuilder(const LoadContext& context, Diagnostics& diagnostics);

    // Reads the layout's file below the search roots and builds it.
    std::optional<LayoutResult> buildFile(const std::string& dottedName);
    // Builds from text; fileLabel names the text in messages.
    std::optional<LayoutResult> buildText(std::string_view text, const std::string& dottedName,
                                          const std::string& fileLabel);

private:
    // The layout file being built.
    struct Scope {
        std::string dotted;
        std::string file;                               // for messages
        std::string baseName;                           // for the callback provider
        std::vector<std::shared_ptr<Timeline>> nested;  // timelines of the plates it holds
    };

    // A parsed file, guarded against plates that nest themselves or too deep.
    std::optional<LayoutResult> buildParsed(const json::Json& doc, const std::string& dottedName,
                                            const std::string& fileLabel);
    // The parsed file: its marker, root and timeline.
    std::optional<LayoutResult> buildDocument(const json::Json& doc, Scope& scope);
    // One node entry with its properties, children and callback; null after a fault.
    Node::Ptr buildNode(const json::Json& entry, const std::string& parentPath, Scope& scope);
    // The node of the entry's kind, or null after reporting why not.
    Node::Ptr createNode(const std::string& kind, const json::Json& entry, const std::string& path,
                         Scope& scope, const KindSpec*& spec, std::vector<std::string>& extraKeys);
    // An embedded view from the context's factory (an empty node without one).
    Node::Ptr createView(const json::Json& entry, PropertyReader& r);
    // The root of a nested layout built with the same context.
    Node::Ptr createPlate(const json::Json& entry, PropertyReader& r, Scope& scope);
    // A node of a registered custom kind, given the entry's "props".
    Node::Ptr createCustom(const CustomNodeFactory& factory, const json::Json& entry, const std::string& path,
                           Scope& scope);
    // Applies the kind's properties the entry holds and reports keys nobody knows.
    void applyProperties(Node& node, const json::Json& entry, const KindSpec& spec,
                         const std::vector<std::string>& extraKeys, const std::string& kind,
                         PropertyReader& r);
    // Checks the entry's "callback" and wires it through the context's provider.
    void wireCallback(Node& node, const json::Json& value, const std::string& nodeKind, PropertyReader& r,
                      const Scope& scope);
    // Builds the "children" list into parent, refusing a second sibling of one name.
    void buildChildren(Node& parent, const json::Json& value, const std::string& path, PropertyReader& r,
                       Scope& scope);
    // Adds a built child where its parent's kind keeps children.
    void addBuiltChild(Node& parent, Node::Ptr child) const;
    // The built-in kind a node was built as, or null.
    const KindSpec* kindOf(const Node& node) const;
    // The node that holds the layout children of a node (itself, or an inner container).
    Node& contentOf(Node& node) const;
    // The node at a path below root, never looking inside embedded views.
    Node::Ptr resolve(const Node::Ptr& root, const std::string& path) const;

    const LoadContext& context_;
    Diagnostics& diagnostics_;
    std::vector<std::string> open_;  // layouts being built, outermost first
    std::unordered_map<const Node*, const KindSpec*> kinds_;
    std::unordered_set<const Node*> views_;
};

}  // namespace engine::layout
