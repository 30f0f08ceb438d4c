#pragma once
// The one thing every text chip does: hand its run to the rich-text node its
// layout names "richText". Shared by the chip views so they differ only in layout.

#include <string>

#include "packages/mvc/View.h"

namespace views {

// Shows the text on the view's "richText" node; a layout without one is reported once per call.
void showChipText(const mvc::View& chip, const std::string& text);

}  // namespace views
