#pragma once
// The badge rules by the names badges are bound to ("make_page", "science",
// "show", ...), each called with the badge's key and the badge. Start-up hands
// them to the badge widget's registry through installRules; the home tiles call
// build (Remind.h) themselves, because their rule also needs the tile status.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "app/controllers/remind/Badge.h"

namespace ctr::remind {

// A badge's key: none, a tab or page number, or a recipe, science, place, quest or show key.
using Key = std::variant<std::monostate, int, std::string>;
// One named rule: reads the running game and sets the badge (the "_hide" rules mark instead).
using Rule = std::function<void(const Key& key, Badge& badge)>;

// Every named rule. A key of the wrong kind for its rule is logged and leaves the badge alone.
const std::map<std::string, Rule, std::less<>>& rules();

// Gives every rule to a registry of the form install(name, function(key, widget&)), wrapping
// the widget as a Badge for each call.
template <class Widget, class Install>
void installRules(Install&& install) {
    for (const auto& entry : rules()) {
        install(entry.first, [rule = entry.second](const Key& key, Widget& widget) {
            BadgeOf<Widget> badge(widget);
            rule(key, badge);
        });
    }
}

}  // namespace ctr::remind
