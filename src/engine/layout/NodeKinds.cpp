/*
 * Holds the table of node kinds and answers lookups by kind name and by property key. The first
 * findKind call gathers the kinds from the families, indexes their properties and keeps the result
 * for the rest of the program. The property groups shared between kinds are likewise built once
 * and copied into each kind by joined.
 */
#include "engine/layout/NodeKinds.h"

#include <map>

#include "engine/layout/KindTables.h"
#include "engine/ui/Widget.h"

namespace engine::layout {
namespace {

// prop casts the node to Widget unchecked, so this group belongs only in kinds whose create makes
// a Widget.
PropertyGroup makeWidgetProperties() {
    using ui::Widget;
    return {
        prop<Widget>("touchEnabled",
                     [](Widget& w, const Json& v, PropertyReader& r) {
                         if (auto b = r.boolean(v)) w.setTouchEnabled(*b);
                     }),
        prop<Widget>("enabled",
                     [](Widget& w, const Json& v, PropertyReader& r) {
                         if (auto b = r.boolean(v)) w.setEnabled(*b);
                     }),
        prop<Widget>("bright",
                     [](Widget& w, const Json& v, PropertyReader& r) {
                         if (auto b = r.boolean(v)) w.setBright(*b);
                     }),
        prop<Widget>("swallowTouches",
                     [](Widget& w, const Json& v, PropertyReader& r) {
                         if (auto b = r.boolean(v)) w.setSwallowTouches(*b);
                     }),
        prop<Widget>("propagateTouchEvents",
                     [](Widget& w, const Json& v, PropertyReader& r) {
                         if (auto b = r.boolean(v)) w.setPropagateTouchEvents(*b);
                     }),
    };
}

std::map<std::string, KindSpec> makeRegistry() {
    std::vector<KindSpec> kinds;
    kinds.push_back(makeKind(
        "Node", [] { return Node::create(); }, nodeProperties()));
    for (auto* family : {&controlKinds, &textKinds, &containerKinds, &effectKinds})
        for (auto& k : family()) kinds.push_back(std::move(k));
    std::map<std::string, KindSpec> registry;
    for (auto& k : kinds) {
        // Positions stay valid when the spec moves into the map, but properties must not be
        // reordered afterwards. For a repeated key emplace keeps the first.
        for (size_t i = 0; i < k.properties.size(); ++i) k.index.emplace(k.properties[i].name, i);
        // Copied first, so that both the map key and the moved spec keep the name.
        std::string name = k.name;
        registry.emplace(std::move(name), std::move(k));
    }
    return registry;
}

}  // namespace

// The index is still empty here, so find answers null until makeRegistry has filled it.
KindSpec makeKind(std::string name, std::function<Node::Ptr()> create, PropertyGroup properties,
                  TextureSetter texture) {
    KindSpec k;
    k.name = std::move(name);
    k.create = std::move(create);
    k.properties = std::move(properties);
    k.texture = std::move(texture);
    return k;
}

const PropertySpec* KindSpec::find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &properties[it->second];
}

const KindSpec* findKind(const std::string& name) {
    // The map is not changed after this, so returned pointers stay valid.
    static const std::map<std::string, KindSpec> registry = makeRegistry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

bool isStructuralKey(const std::string& key) {
    return key == "kind" || key == "name" || key == "children" || key == "callback";
}

const PropertyGroup& widgetProperties() {
    static const PropertyGroup group = makeWidgetProperties();
    return group;
}

// Copies the groups in the order given, so a caller may pass a local group.
PropertyGroup joined(std::initializer_list<const PropertyGroup*> groups) {
    PropertyGroup out;
    for (const PropertyGroup* g : groups) out.insert(out.end(), g->begin(), g->end());
    return out;
}

}  // namespace engine::layout
