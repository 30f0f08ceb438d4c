/*
 * Reads a PNG's pixel size from its first 24 bytes, answering nothing when a check fails.
 */
#include "engine/ui/ImageFile.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine::ui {
namespace {

uint32_t bigEndian(const unsigned char* p) {
    // Each byte is widened before shifting, so the top one cannot overflow a signed int; bytes 0,
    // 0, 1, 0 give 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<Size> pngSize(const std::string& fullPath) {
    // Signature (8 bytes), then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    std::ifstream in(fullPath, std::ios::binary);
    // A file shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (size_t i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    uint32_t w = bigEndian(&head[16]), h = bigEndian(&head[20]);
    // Sides from 1 to 65536 pass, all exact as floats.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return Size{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine::ui
