#pragma once
// The built-in node kinds a layout may name: how each is created, the
// properties it accepts (applied in table order, whatever order the file
// uses) and, for kinds that show a texture, how a timeline sets it.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/PropertyReader.h"
#include "engine/layout/TimelineTracks.h"

namespace engine::layout {

// One property: its key in the node's entry and how its value is set on the node.
struct PropertySpec {
    std::string name;
    std::function<void(Node& node, const Json& value, PropertyReader& reader)> apply;
};

// Properties of one node class, for reuse by the kinds derived from it.
using PropertyGroup = std::vector<PropertySpec>;

// A property of a node class T; the loader only applies it to nodes of a kind built as T.
template <typename T, typename Fn>
PropertySpec prop(std::string name, Fn fn) {
    return {std::move(name),
            [fn](Node& n, const Json& v, PropertyReader& r) { fn(static_cast<T&>(n), v, r); }};
}

// One kind a layout may name ("Button", "ListView", ...).
struct KindSpec {
    std::string name;                   // as layouts write it
    std::function<Node::Ptr()> create;  // a fresh node of the kind
    PropertyGroup properties;           // every key the kind accepts, in the order applied
    // Empty for kinds without a texture: a texture track on them is a fault.
    TextureSetter texture;
    // Where the entry's children go and are found by path (a scroll view's inner
    // container); empty: the node itself.
    std::function<Node&(Node& node)> content;
    // How a built child joins the node (a list view's item, a page); empty:
    // added to the content at the child's z order.
    std::function<void(Node& node, Node::Ptr child)> addChild;

    // The property of that key, or null.
    const PropertySpec* find(const std::string& key) const;

    // Filled by the registry: key to index in properties.
    std::unordered_map<std::string, size_t> index;
};

// A kind with the given basics; content and addChild stay empty.
KindSpec makeKind(std::string name, std::function<Node::Ptr()> create, PropertyGroup properties,
                  TextureSetter texture = {});

// The built-in kind of that name, or null.
const KindSpec* findKind(const std::string& name);
// Properties every node accepts (name, place, size, look, userData, ...).
const PropertyGroup& nodeProperties();
// Property keys the loader handles itself rather than through a kind's table.
bool isStructuralKey(const std::string& key);

}  // namespace engine::layout
