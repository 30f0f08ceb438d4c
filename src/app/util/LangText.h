#pragma once
// Texts in the game's three languages: simplified Chinese ("cn"), English
// ("en") and traditional Chinese ("tn"). Design data stores every shown text
// this way; it is resolved to the current language when it is shown.

#include <string>
#include <string_view>
#include <vector>

namespace lang {

// The language codes in their cycle order.
inline constexpr std::string_view kLanguages[] = {"cn", "en", "tn"};

// One text in the three languages.
struct LangText {
    std::string cn;
    std::string en;
    std::string tn;

    // The entry of a language code; an unknown code has no entry (empty text).
    const std::string& get(std::string_view lang) const {
        static const std::string none;
        if (lang == "cn") return cn;
        if (lang == "en") return en;
        if (lang == "tn") return tn;
        return none;
    }

    bool operator==(const LangText&) const = default;
};

// A list of texts per language (tab captions, name word lists, amount labels).
struct LangTextList {
    std::vector<std::string> cn;
    std::vector<std::string> en;
    std::vector<std::string> tn;

    // The list of a language code; an unknown code has an empty list.
    const std::vector<std::string>& get(std::string_view lang) const {
        static const std::vector<std::string> none;
        if (lang == "cn") return cn;
        if (lang == "en") return en;
        if (lang == "tn") return tn;
        return none;
    }

    bool operator==(const LangTextList&) const = default;
};

}  // namespace lang
