#pragma once
// Text measurement backed by the game's real font, so that labels break their
// lines where the drawn glyphs actually end. Falls back to the estimate when
// no font was found.

#include <unordered_map>

#include "engine/render/TextMetrics.h"

namespace engine {

class FontTextMetrics : public TextMetrics {
public:
    float lineWidth(const std::string& utf8, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;

private:
    EstimatedTextMetrics estimate_;
    std::unordered_map<int, float> lineHeights_;  // by size in tenths of a unit
};

// Installs FontTextMetrics as the process-wide measurer.
void installFontTextMetrics();

}  // namespace engine
