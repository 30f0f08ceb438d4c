#pragma once
// Walking UTF-8 text one code point at a time.

#include <cstdint>
#include <string>

namespace engine::utf8 {

// The code point starting at s[i]; i moves past it. A malformed or cut-off
// sequence yields its first byte as a code point and moves one byte, so every
// text can be walked to its end.
uint32_t next(const std::string& s, size_t& i);

}  // namespace engine::utf8
