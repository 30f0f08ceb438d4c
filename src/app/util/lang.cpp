/*
 * Resolves texts through one replaceable pair of functions, a reader and a switch of the language
 * code. Each lookup asks the reader again, so a text follows the language at the moment it is set,
 * while a string already shown stays until its screen sets it again. The in-memory pair serves
 * until another is bound.
 */
#include "app/util/lang.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/util/event.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace lang {

namespace {

// Until the settings save exists: the code kept here, switched without saving.
Settings memorySettings() {
    // Shared by both closures, so the reader sees what the switch stored.
    auto code = std::make_shared<std::string>("cn");
    return Settings{[code] { return *code; },
                    [code](const std::string& next) {
                        *code = next;
                        // Comes after the store because dispatch is synchronous: listeners setting
                        // their texts again already read the new code.
                        event::dispatch(event::onLanguage);
                    }};
}

Settings& settings() {
    static Settings bound = memorySettings();
    return bound;
}

// Switches to the language `by` places from the current one in the cycle.
std::string step(int by) {
    const std::string code = current();
    const auto* begin = std::begin(kLanguages);
    const auto* end = std::end(kLanguages);
    const auto* found = std::find(begin, end, code);
    const int count = static_cast<int>(std::size(kLanguages));
    const int at = found == end ? 0 : static_cast<int>(found - begin);
    // Adding count keeps the index from going negative: with three languages, one step back from
    // place 0 gives (0 - 1 + 3) % 3 = 2, the last.
    std::string target(kLanguages[(at + by + count) % count]);
    settings().setLanguage(target);
    return target;
}

}  // namespace

void setup() {
    settings() = memorySettings();
}

void bindSettings(Settings bound) {
    // Both are called unchecked elsewhere, and calling an empty std::function throws.
    if (!bound.current || !bound.setLanguage) {
        engine::log::error("lang: settings without a reader or a switch; the old ones stay");
        return;
    }
    // Binding dispatches no onLanguage, even when the new settings hold another code.
    settings() = std::move(bound);
}

std::string current() {
    return settings().current();
}

std::string get(const LangText& text) {
    return text.get(current());
}

std::vector<std::string> get(const LangTextList& list) {
    return list.get(current());
}

std::string prev() {
    return step(-1);
}

std::string next() {
    return step(1);
}

std::string Text::resolve() const {
    if (const auto* record = std::get_if<LangText>(&value_)) return get(*record);
    return std::get<std::string>(value_);
}

void setText(engine::Node* node, const Text& text) {
    // A null node fails both casts and ends in the last branch.
    if (auto* label = dynamic_cast<engine::ui::Label*>(node)) {
        label->setString(text.resolve());
    } else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        button->setTitleText(text.resolve());
    } else if (node) {
        engine::log::warn(std::string("lang::setText: ") + node->kind() + " '" + node->name() +
                          "' shows no text");
    } else {
        engine::log::warn("lang::setText: no node");
    }
}

}  // namespace lang
