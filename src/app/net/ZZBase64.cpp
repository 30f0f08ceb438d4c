/*
 * Converts between bytes and four-symbol groups, three bytes to a group, with '=' filling a short
 * last group. Encoding indexes the shared symbol table directly; decoding uses a reverse table
 * derived from it, so both directions follow a change of table.
 */
#include "app/net/ZZBase64.h"

#include <array>
#include <cstdint>

#include "app/net/NetSettings.h"

namespace ZZBase64 {
namespace {

static_assert(netcfg::kCodecTable.size() == 64, "the codec needs 64 symbols");

// From a byte to its 6-bit value, -1 for bytes outside the table.
const std::array<int8_t, 256>& reverseTable() {
    // Built on the first call and shared by later ones; initialization of a function's static is
    // thread-safe.
    static const std::array<int8_t, 256> table = [] {
        std::array<int8_t, 256> built{};
        built.fill(-1);
        for (std::size_t p = 0; p < netcfg::kCodecTable.size(); ++p) {
            built[static_cast<unsigned char>(netcfg::kCodecTable[p])] = static_cast<int8_t>(p);
        }
        return built;
    }();
    return table;
}

char symbol(uint32_t value, int shift) {
    return netcfg::kCodecTable[(value >> shift) & 63];
}

}  // namespace

std::string encode(std::string_view text) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= text.size(); i += 3) {
        const uint32_t v = static_cast<unsigned char>(text[i]) << 16 |
                           static_cast<unsigned char>(text[i + 1]) << 8 |
                           static_cast<unsigned char>(text[i + 2]);
        out += {symbol(v, 18), symbol(v, 12), symbol(v, 6), symbol(v, 0)};
    }
    if (text.size() - i == 1) {
        // Shifting by 4 pads 8 bits to 12, enough for two symbols: byte 65 becomes 1040, which
        // splits into the values 16 and 16.
        const uint32_t v = static_cast<unsigned char>(text[i]) << 4;
        out += {symbol(v, 6), symbol(v, 0), '=', '='};
    } else if (text.size() - i == 2) {
        // Two bytes are 16 bits, padded with two zero bits to 18 for three symbols.
        const uint32_t v = static_cast<unsigned char>(text[i]) << 10 | static_cast<unsigned char>(text[i + 1])
                                                                           << 2;
        out += {symbol(v, 12), symbol(v, 6), symbol(v, 0), '='};
    }
    return out;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Only the last two characters can count as padding. An '=' anywhere else is looked up as a
    // symbol and refused, being outside the table.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    const auto& reverse = reverseTable();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool tail = i + 4 == text.size();
        const std::size_t symbols = tail ? 4 - padding : 4;
        uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int value = 0;
            if (k < symbols) {
                value = reverse[static_cast<unsigned char>(text[i + k])];
                if (value < 0) return std::nullopt;
            }
            // Padding places shift in zeros, so the bytes sit at the same bit positions in every
            // group.
            v = v << 6 | static_cast<uint32_t>(value);
        }
        out += static_cast<char>(v >> 16 & 255);
        // Two symbols yield one byte, three yield two and four yield three.
        if (symbols >= 3) out += static_cast<char>(v >> 8 & 255);
        if (symbols == 4) out += static_cast<char>(v & 255);
        // Bits past the last byte are dropped unread: a server may leave them set.
    }
    return out;
}

}  // namespace ZZBase64
