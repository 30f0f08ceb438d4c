#pragma once
// Text measurement for layout, independent of any window. Widgets break text
// into lines with it; the SDL back end installs one backed by the real font,
// and until then (or in tests without fonts) an estimate with fixed advances
// keeps layouts deterministic.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of one line of text (no wrapping) in design units.
    virtual float lineWidth(const std::string& utf8, const TextStyle& style) = 0;
    // Distance between baselines of two lines of this style.
    virtual float lineHeight(const TextStyle& style) = 0;
};

// Full-width advance for CJK and other wide characters, half for the rest.
class EstimatedTextMetrics : public TextMetrics {
public:
    float lineWidth(const std::string& utf8, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override { return style.size * 1.25f; }
};

// The process-wide measurer; never null.
TextMetrics& textMetrics();
// Installs a measurer; null restores the estimate.
void setTextMetrics(std::shared_ptr<TextMetrics> metrics);

}  // namespace engine
