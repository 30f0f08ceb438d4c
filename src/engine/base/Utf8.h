#pragma once
// Walking UTF-8 text one code point at a time.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point starting at s[i]; i moves past it. A malformed or cut-off
// sequence yields its first byte as a code point and moves one byte, so every
// text can be walked to its end.
uint32_t next(const std::string& s, size_t& i);

// Appends text with every byte that starts no well-formed sequence (overlong
// forms, surrogates and code points above U+10FFFF included) replaced by
// U+FFFD, one replacement per byte.
void appendReplacingInvalid(std::string& out, std::string_view text);

}  // namespace engine::utf8
