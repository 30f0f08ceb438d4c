/*
 * Cleans and judges a typed hero name. check trims first and tests the trimmed text, so blanks at
 * the ends never count towards the length; fitField works apart from it, cutting raw text to the
 * field's limits.
 */
#include "app/views/Dialog/NameRules.h"

#include "engine/base/Utf8.h"

namespace views::names {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool isAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string trimmed(std::string_view name) {
    // Each pass drops one blank, so mixed runs go too: a space, an ideographic space and "Bob"
    // leave "Bob".
    for (;;) {
        if (!name.empty() && isAsciiBlank(name.front())) {
            name.remove_prefix(1);
        } else if (name.starts_with(kIdeographicSpace)) {
            name.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!name.empty() && isAsciiBlank(name.back())) {
            name.remove_suffix(1);
        } else if (name.ends_with(kIdeographicSpace)) {
            name.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return std::string(name);
}

bool hasForbiddenCharacter(std::string_view name) {
    return name.find_first_of("<>|") != std::string_view::npos;
}

std::string fitField(const std::string& text) {
    std::size_t end = 0, chars = 0;
    while (end < text.size() && chars < kFieldMaxChars) {
        // Steps over one whole character and keeps it only if its last byte is within the limit,
        // so a multi-byte character is never split.
        std::size_t next = end;
        engine::utf8::next(text, next);
        if (next > staticData::kNameMaxBytes) break;
        end = next;
        ++chars;
    }
    return text.substr(0, end);
}

Check check(std::string_view typed, const staticData::NameFilter* filter) {
    Check out{Verdict::Accepted, trimmed(typed)};
    // The first match decides: an overlong name holding "<" is Forbidden, not TooLong. Without a
    // filter only the characters are tested, and a name of exactly kNameMaxBytes bytes passes.
    if (out.name.empty()) {
        out.verdict = Verdict::Empty;
    } else if (hasForbiddenCharacter(out.name) || (filter && filter->find(out.name))) {
        out.verdict = Verdict::Forbidden;
    } else if (out.name.size() > staticData::kNameMaxBytes) {
        out.verdict = Verdict::TooLong;
    }
    return out;
}

}  // namespace views::names
