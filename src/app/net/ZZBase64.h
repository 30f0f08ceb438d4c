#pragma once
// The notice board's and the ranking's message codec: Base64's bit layout and
// padding over the symbol table of NetSettings.h. Works on bytes as they are.

#include <optional>
#include <string>
#include <string_view>

namespace ZZBase64 {

// The encoding of the bytes of text; the empty text encodes to the empty text.
std::string encode(std::string_view text);

// The bytes that text encodes, or nothing when it is not a well-formed encoding:
// a symbol outside the table (blanks and line breaks included), a length that is
// not whole groups of four, or padding anywhere but at the end. The unused low
// bits of a padded tail are dropped whatever they hold.
std::optional<std::string> decode(std::string_view text);

}  // namespace ZZBase64
