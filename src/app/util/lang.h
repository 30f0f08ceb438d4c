#pragma once
// Texts in the current language. Design data and interface texts hold LangText
// records; code hands a record or a plain string to setText() or get(), which
// resolve it to the language current at that moment. Screens set their texts
// again on the event `onLanguage`, which every switch of language dispatches.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "app/util/LangText.h"

namespace engine {
class Node;
}

namespace lang {

// Where the current language lives: read it, and switch it (which dispatches
// `onLanguage`). The settings save binds itself here; until then a code in memory.
struct Settings {
    std::function<std::string()> current;
    std::function<void(const std::string&)> setLanguage;
};

// Start-up step: binds the in-memory settings, language "cn".
void setup();
// Replaces the settings seam (the settings save, when it is created or loaded).
void bindSettings(Settings settings);

// The current language code: "cn", "en" or "tn".
std::string current();

// A plain string is shown as it is.
inline std::string get(const std::string& text) {
    return text;
}
inline std::string get(const char* text) {
    return text ? text : "";
}
// A record's entry for the current language (empty when it lacks one).
std::string get(const LangText& text);
// A list record's list for the current language.
std::vector<std::string> get(const LangTextList& list);

// Switches to the language before the current one in the cycle cn, en, tn
// (before cn comes tn) and answers it. An unknown current code counts as cn.
std::string prev();
// Switches to the language after the current one (after tn comes cn) and answers it.
std::string next();

// What text setters take: a plain string or a record, resolved when it is set.
class Text {
public:
    Text(std::string text) : value_(std::move(text)) {}
    Text(const char* text) : value_(std::string(text ? text : "")) {}
    Text(LangText text) : value_(std::move(text)) {}

    // The string in the current language.
    std::string resolve() const;

private:
    std::variant<std::string, LangText> value_;
};

// Sets a label's string or a button's title, resolved now. Any other node is
// refused with a console line.
void setText(engine::Node* node, const Text& text);

}  // namespace lang
