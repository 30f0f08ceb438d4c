/*
 * Compares SHA-256 digests with known values, first for whole strings and then for input fed to
 * the incremental hash in pieces. The piecewise test takes sha256Hex() as its reference, so it
 * means something only while the known vectors pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/updater/Sha256.h"

namespace {

std::string hex(const std::array<uint8_t, 32>& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // High half first, so the byte 0xba is written as "ba".
    for (uint8_t b : digest) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Holds each value from 0 to 255 once, so a NUL or a byte above 127 that is mishandled changes the
// digest.
std::string allBytes() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

struct Vector {
    std::string input;
    const char* digest;
};

// Published vectors, and lengths around the padding edges (55/56 bytes end a
// block with or without room for the length; 64 fills one exactly).
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
    {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
    {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
    {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {allBytes(), "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880"},
};

TEST(Sha256Test, KnownVectors) {
    for (const Vector& v : kVectors) {
        EXPECT_EQ(engine::sha256Hex(v.input), v.digest) << "length " << v.input.size();
    }
}

TEST(Sha256Test, PiecewiseUpdatesGiveTheSameDigest) {
    // 512 bytes, which is eight full blocks of 64.
    const std::string input = allBytes() + allBytes();
    // Sizes below, at and above one block, so that partly filled blocks are carried from one call
    // to the next. Pieces of 200 arrive as 200, 200 and 112 bytes; substr shortens the last one.
    for (size_t piece : {1u, 3u, 55u, 63u, 64u, 65u, 200u}) {
        engine::Sha256 hash;
        for (size_t at = 0; at < input.size(); at += piece)
            hash.update(std::string_view(input).substr(at, piece));
        EXPECT_EQ(hex(hash.finish()), engine::sha256Hex(input)) << "pieces of " << piece;
    }
}

}  // namespace
