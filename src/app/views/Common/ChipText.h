#pragma once
// The one thing every text chip does: hand its run to the rich-text node its
// layout names "richText". Shared by the chip views so they differ only in layout.

#include <string>

#include "packages/mvc/View.h"

namespace customNodes {
class RichText;
}

namespace views {

// Design units a chip's text keeps clear of its edges, both sides together.
inline constexpr float kChipMargin = 8;

// Shrinks a chip's one-row text to the room it has (never grows it past its size).
void fitChipText(customNodes::RichText& text, float room);
// Shows the text on the view's "richText" node, shrunk to the width of its `Panel_4`; a layout without one
// is reported once per call.
void showChipText(const mvc::View& chip, const std::string& text);

}  // namespace views
