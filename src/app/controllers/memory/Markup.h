#pragma once
// Outside words (player names, item names, server texts) dropped into a
// rich-text line must stay words: they may never open or close markup.

#include <string>
#include <string_view>

namespace ctr {

// The text with "<" and ">" replaced by their full-width forms, so it shows as
// written and cannot begin a font or image run.
std::string markupSafe(std::string_view text);

}  // namespace ctr
