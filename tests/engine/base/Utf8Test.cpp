/*
 * Steps through text with utf8::next until the index reaches the end, for well-formed and damaged
 * input alike.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Utf8.h"

using namespace engine;

namespace {
std::vector<uint32_t> walk(const std::string& s) {
    std::vector<uint32_t> out;
    // No increment here: next moves i itself, so it must advance on malformed bytes too or the
    // loop would not end.
    for (size_t i = 0; i < s.size();) out.push_back(utf8::next(s, i));
    return out;
}
}  // namespace

TEST(Utf8, WalksEveryTextToItsEnd) {
    EXPECT_EQ(walk("a荒𠀀"), (std::vector<uint32_t>{'a', 0x8352, 0x20000}));
    // Cut-off and stray continuation bytes stand for themselves, one byte each.
    EXPECT_EQ(walk("\xe8\x8d"), (std::vector<uint32_t>{0xe8, 0x8d}));
    EXPECT_EQ(walk("\x80x"), (std::vector<uint32_t>{0x80, 'x'}));
    EXPECT_EQ(walk("\xe8x\x92"), (std::vector<uint32_t>{0xe8, 'x', 0x92}));
}
