// The message codec: Base64's layout over the shared symbol table, strict on decoding.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/net/NetSettings.h"
#include "app/net/ZZBase64.h"

namespace {

// The standard Base64 text written in the shared table's symbols.
std::string mapped(const std::string& standard) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // A symbol's place in the standard alphabet is its index in the shared table, so Z, at 25,
    // becomes kCodecTable[25]. The input may hold only standard symbols and padding, since find
    // gives npos for others.
    for (char c : standard) out += c == '=' ? '=' : netcfg::kCodecTable[alphabet.find(c)];
    return out;
}

TEST(ZZBase64Test, TheTableIsAPermutationOfTheFormSafeSymbols) {
    const std::set<char> symbols(netcfg::kCodecTable.begin(), netcfg::kCodecTable.end());
    std::set<char> expected{'-', '_'};
    for (char c = 'A'; c <= 'Z'; ++c) expected.insert(c);
    for (char c = 'a'; c <= 'z'; ++c) expected.insert(c);
    for (char c = '0'; c <= '9'; ++c) expected.insert(c);
    EXPECT_EQ(symbols, expected);
    // The set drops repeats, so only a size of 64, matching the 2 + 26 + 26 + 10 expected symbols,
    // proves that none occurs twice.
    EXPECT_EQ(netcfg::kCodecTable.size(), 64u);
}

TEST(ZZBase64Test, TheStandardVectorsComeOutInTheTablesSymbols) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, standard] : vectors) {
        EXPECT_EQ(ZZBase64::encode(plain), mapped(standard)) << plain;
        EXPECT_EQ(ZZBase64::decode(mapped(standard)), plain) << standard;
    }
    // Indices worked out by hand, independent of mapped(). The bits of abc regroup as 011000
    // 010110 001001 100011, which is 24, 22, 9, 35. Short tails are filled with zero bits: a
    // leaves 01, giving 010000 = 16, and ab leaves 0010, giving 001000 = 8.
    const auto& t = netcfg::kCodecTable;
    EXPECT_EQ(ZZBase64::encode("abc"), std::string({t[24], t[22], t[9], t[35]}));
    EXPECT_EQ(ZZBase64::encode("a"), std::string({t[24], t[16], '=', '='}));
    EXPECT_EQ(ZZBase64::encode("ab"), std::string({t[24], t[22], t[8], '='}));
}

TEST(ZZBase64Test, EveryByteValueAtEveryTailLengthComesBack) {
    for (std::size_t length = 0; length <= 9; ++length) {
        for (int first = 0; first < 256; ++first) {
            std::string bytes;
            // The step of 97 varies the bytes within one string: from 0 they run 0, 97, 194, 35,
            // the last being 291 & 255.
            for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>((first + i * 97) & 255);
            const std::string encoded = ZZBase64::encode(bytes);
            // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 symbols, and 0 bytes give
            // none.
            EXPECT_EQ(encoded.size(), (length + 2) / 3 * 4);
            EXPECT_EQ(encoded.find_first_not_of(std::string(netcfg::kCodecTable) + "="), std::string::npos);
            ASSERT_EQ(ZZBase64::decode(encoded), bytes) << "length " << length << " first byte " << first;
        }
    }
}

TEST(ZZBase64Test, MalformedTextFailsWithoutAPartialResult) {
    const std::string good = ZZBase64::encode("foobar");  // two whole groups
    const std::string one = ZZBase64::encode("f");        // xx==
    const std::string two = ZZBase64::encode("fo");       // xxx=
    // The cases with a foreign symbol keep a length divisible by four, so the symbol alone must
    // cause the failure. The last one appends a char, because a "\0" literal would add nothing.
    const std::string cases[] = {
        good.substr(0, 7),                          // not whole groups of four
        good.substr(0, 5),                          // one symbol past a group
        "a===",                                     // padding in place of a symbol
        "====",                                     // nothing but padding
        "=" + good.substr(1),                       // padding at the start
        one + good,                                 // padding before the last group
        good.substr(0, 3) + "+",                    // standard Base64's own symbol
        good.substr(0, 3) + "/",                    //
        good.substr(0, 4) + " " + good.substr(5),   // a blank
        good.substr(0, 4) + "\n" + good.substr(5),  // a line break
        good.substr(0, 3) + "\xC3",                 // a non-ASCII byte
        std::string(good.substr(0, 3)) + '\0',
    };
    for (const std::string& text : cases) EXPECT_EQ(ZZBase64::decode(text), std::nullopt) << text;
}

TEST(ZZBase64Test, LeftoverBitsOfAPaddedTailAreDroppedUnread) {
    const std::string one = ZZBase64::encode("f");   // xx==
    const std::string two = ZZBase64::encode("fo");  // xxx=
    // With two pads the second symbol gives its top two bits to the byte and four are left over;
    // with one pad the third symbol leaves two over. Indices 1 and 15, then 1 and 3, set only
    // leftover bits, so they must decode like index 0.
    const std::string withBits[] = {
        one.substr(0, 1) + netcfg::kCodecTable[1] + "==",
        one.substr(0, 1) + netcfg::kCodecTable[15] + "==",
        two.substr(0, 2) + netcfg::kCodecTable[1] + "=",
        two.substr(0, 2) + netcfg::kCodecTable[3] + "=",
    };
    const std::string clean[] = {
        one.substr(0, 1) + netcfg::kCodecTable[0] + "==",
        one.substr(0, 1) + netcfg::kCodecTable[0] + "==",
        two.substr(0, 2) + netcfg::kCodecTable[0] + "=",
        two.substr(0, 2) + netcfg::kCodecTable[0] + "=",
    };
    for (std::size_t i = 0; i < std::size(withBits); ++i) {
        // Checked first, because two failed decodes would compare equal below.
        ASSERT_TRUE(ZZBase64::decode(withBits[i])) << withBits[i];
        EXPECT_EQ(ZZBase64::decode(withBits[i]), ZZBase64::decode(clean[i])) << withBits[i];
    }
}

}  // namespace
