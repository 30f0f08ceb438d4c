#pragma once
// The two view bases every screen class derives from, and the way a class names
// its own layout:
//
//   class ContinueDialog : public mvc::ViewBase {
//   public:
//       static constexpr mvc::Resource<ContinueDialog> RESOURCE_FILENAME{"Dialog.ContinueDialog"};
//       static void describe(mvc::Methods<ContinueDialog> m) { m.add(WH_CALLBACK(onOK)); }
//   private:
//       void onOK() { ... }
//   };
//
// The layout is read from the class itself: a derived class that names none has
// no layout, whatever its base names.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/ui/Panel.h"
#include "packages/mvc/View.h"

namespace mvc {

// A view class's layout (its dotted name below "res/"); Owner is the class that names it.
template <class Owner>
struct Resource {
    std::string_view name;
};

// A view on a plain node: scenes, dialogs, most screens. It takes its layout
// root's size, so percent layouts inside it keep their places.
class ViewBase : public engine::Node, public View {
public:
    // Kind name in diagnostics.
    const char* kind() const override { return "View"; }
    // The view is its own node.
    engine::Node& node() override { return *this; }
    // A kept view notes its listeners before the clean-up ends them.
    void cleanup() override {
        beforeCleanup();
        engine::Node::cleanup();
    }

protected:
    // Error texts of this base begin so.
    const char* errorPrefix() const override { return "ViewBase:"; }
};

// A view on a sized container widget that lists and layout passes can measure
// and place: list cells, chips, embedded widgets. It takes its layout root's size.
class LayoutBase : public engine::ui::Panel, public View {
public:
    // Kind name in diagnostics.
    const char* kind() const override { return "LayoutView"; }
    // The view is its own node.
    engine::Node& node() override { return *this; }
    // A kept view notes its listeners before the clean-up ends them.
    void cleanup() override {
        beforeCleanup();
        engine::ui::Panel::cleanup();
    }

protected:
    // Error texts of this base begin so.
    const char* errorPrefix() const override { return "LayoutBase:"; }
};

// Whether a type is some class's Resource.
template <class T>
struct IsResource : std::false_type {};
template <class Owner>
struct IsResource<Resource<Owner>> : std::true_type {};

// The layout V names for itself, or nothing (no RESOURCE_FILENAME, or only a base's).
template <class V>
std::optional<std::string> ownResource() {
    if constexpr (requires { V::RESOURCE_FILENAME; }) {
        using Declared = std::remove_cvref_t<decltype(V::RESOURCE_FILENAME)>;
        static_assert(IsResource<Declared>::value, "RESOURCE_FILENAME must be an mvc::Resource<the class>");
        if constexpr (std::is_same_v<Declared, Resource<V>>) {
            return std::string(V::RESOURCE_FILENAME.name);
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
}

}  // namespace mvc
