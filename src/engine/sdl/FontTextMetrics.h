#pragma once
// Text measurement backed by the game's real font, so that labels break their
// lines where the drawn glyphs actually end. Falls back to the estimate when
// no font was found.

#include <cstdint>
#include <unordered_map>

#include "engine/render/TextMetrics.h"

namespace engine {

class FontTextMetrics : public TextMetrics {
public:
    float lineWidth(const std::string& utf8, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;

private:
    // Advance of one character at a size; measuring whole strings through the
    // font library misses its glyph cache for every new string.
    float advance(uint32_t codePoint, const std::string& utf8Char, const TextStyle& style, int sizeKey);

    EstimatedTextMetrics estimate_;
    std::unordered_map<int, float> lineHeights_;    // by size in tenths of a unit
    std::unordered_map<uint64_t, float> advances_;  // by (size key, code point)
};

// Installs FontTextMetrics as the process-wide measurer.
void installFontTextMetrics();

}  // namespace engine
