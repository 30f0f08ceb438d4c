#pragma once
// The view classes by module name ("app.views.Dialog.ContinueDialog",
// "app.scenes.CoverScene"): the one place that says which class serves which
// screen. The application walks its views roots through it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "packages/mvc/Methods.h"
#include "packages/mvc/View.h"
#include "packages/mvc/ViewBase.h"

namespace mvc {

class AppBase;

// The methods of V by name, listed once by V's describe() (inherited from a base
// view class when V has none of its own).
template <class V>
const MethodTable& methodTableOf() {
    static const MethodTable table = [] {
        MethodTable t;
        if constexpr (requires(Methods<V> m) { V::describe(m); }) V::describe(Methods<V>(t));
        return t;
    }();
    return table;
}

// Constructs a V for a screen: the node first, then its layout (the given one,
// else V's own) and its onCreate.
template <class V>
std::shared_ptr<View> constructView(AppBase& app, const std::string& screen,
                                    const std::optional<std::string>& layout) {
    static_assert(std::is_base_of_v<View, V> && std::is_base_of_v<engine::Node, V>,
                  "a view class derives from mvc::ViewBase or mvc::LayoutBase");
    auto view = std::make_shared<V>();
    ViewAccess::init(*view, app, screen, methodTableOf<V>(), layout ? layout : ownResource<V>());
    return view;
}

class ViewRegistry {
public:
    // Makes the view of a screen with an optional layout name.
    using Factory = std::function<std::shared_ptr<View>(AppBase& app, const std::string& screen,
                                                        const std::optional<std::string>& layout)>;

    // Registers V under its module name: a views root, a dot and the screen name.
    // A module name registered twice is refused (std::invalid_argument).
    template <class V>
    ViewRegistry& add(const std::string& moduleName) {
        addFactory(moduleName, &constructView<V>);
        return *this;
    }
    // The factory of a module name, or null.
    const Factory* find(const std::string& moduleName) const;
    // Every module name registered, sorted: what a check of all screens walks.
    std::vector<std::string> names() const;
    // Registers a factory of its own under a module name (one class serving many
    // screens, such as the stand-in for screens not built yet); refused like add.
    ViewRegistry& addFactory(const std::string& moduleName, Factory factory);

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace mvc
