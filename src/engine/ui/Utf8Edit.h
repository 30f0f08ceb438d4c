#pragma once
// UTF-8 editing for text entry: cleaning what the keyboard sends, counting and
// cutting by characters (code points) rather than bytes.

#include <cstddef>
#include <string>

namespace engine::ui::utf8edit {

// The text with malformed sequences, surrogates and control characters (line
// breaks included: entry is single-line) removed.
std::string clean(const std::string& text);
// Code points in valid UTF-8 text.
size_t count(const std::string& text);
// The first n code points of valid UTF-8 text.
std::string prefix(const std::string& text, size_t n);
// Removes the last code point of valid UTF-8 text; false when it was empty.
bool popBack(std::string& text);

}  // namespace engine::ui::utf8edit
