/*
 * Maps rule names to callables, so that a caller holding just a name, a key and a badge can reach
 * the badge functions. byText and byNumber unpack the key and guard its type, which lets the
 * functions behind them take plain strings and numbers. The names are assembled here, so a renamed
 * rule must be changed wherever it is looked up.
 */
#include "app/controllers/remind/Rules.h"

#include "app/controllers/remind/RecipeMarks.h"
#include "app/controllers/remind/Remind.h"
#include "engine/base/Log.h"

namespace ctr::remind {

namespace {

using RuleTable = std::map<std::string, Rule, std::less<>>;

void wrongKey(const std::string& rule) {
    engine::log::warn("remind: rule " + rule + " called with a key of the wrong kind");
}

// A rule whose key must be a text.
Rule byText(std::string name, std::function<void(const std::string&, Badge&)> apply) {
    return [name = std::move(name), apply = std::move(apply)](const Key& key, Badge& badge) {
        // A key of the other kind is logged under the rule's name and the badge keeps its state.
        if (const auto* text = std::get_if<std::string>(&key)) return apply(*text, badge);
        wrongKey(name);
    };
}

// A rule whose key must be a number (a tab or a page).
Rule byNumber(std::string name, std::function<void(int, Badge&)> apply) {
    return [name = std::move(name), apply = std::move(apply)](const Key& key, Badge& badge) {
        if (const auto* number = std::get_if<int>(&key)) return apply(*number, badge);
        wrongKey(name);
    };
}

// One name yields three rules: "make" adds make, make_hide and make_page. The first two take a
// recipe key, the page rule a tab number.
void addRecipeRules(RuleTable& table, const std::string& name, Kind kind) {
    table[name] = byText(name, [kind](const std::string& key, Badge& badge) { recipe(kind, key, &badge); });
    // This rule leaves its badge alone; the onRemindChange sent by recipeHide is what announces
    // the change.
    table[name + "_hide"] =
        byText(name + "_hide", [kind](const std::string& key, Badge&) { recipeHide(kind, key); });
    const std::string pageName = name + "_page";
    if (kind == Kind::Alchemy) {
        // The herbal rack has no tabs: whatever the key, it counts every recipe.
        table[pageName] = [](const Key&, Badge& badge) { page(Kind::Alchemy, -1, &badge); };
    } else {
        table[pageName] = byNumber(pageName, [kind](int tab, Badge& badge) { page(kind, tab, &badge); });
    }
}

RuleTable makeRules() {
    RuleTable table;
    addRecipeRules(table, "make", Kind::Make);
    addRecipeRules(table, "magic", Kind::Magic);
    addRecipeRules(table, "alchemy", Kind::Alchemy);
    addRecipeRules(table, "science", Kind::Science);
    table["success_page"] =
        byNumber("success_page", [](int number, Badge& badge) { successPage(number, &badge); });
    table["achievement"] = [](const Key&, Badge& badge) { achievement(badge); };
    table["show"] = byText("show", [](const std::string& key, Badge& badge) { show(key, badge); });
    table["place"] = byText("place", [](const std::string& key, Badge& badge) { place(key, &badge); });
    // Asks about a single quest, unlike the "show" rule with the key "event", which sets the count
    // of open quests.
    table["event"] = byText("event", [](const std::string& key, Badge& badge) { event(key, &badge); });
    return table;
}

}  // namespace

const RuleTable& rules() {
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls.
    static const RuleTable table = makeRules();
    return table;
}

}  // namespace ctr::remind
