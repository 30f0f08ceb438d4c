#pragma once
// The custom node kinds of the game's layouts, "RichText", "TableView" and "SpineEx",
// made available to the layout loader by name. Their layout entries carry
// their settings in "props" (see docs/layout-format.md for the shared keys):
//   RichText:  autoSize, fontName, fontSize, text (string or {"cn","en","tn"}),
//              outline {"color": rgba, "width"}, color [r, g, b], customWidth
//   TableView: tableType (0 grid, other pages), itemsMarginX, itemsMarginY,
//              leftMargin, topMargin, rightMargin, bottomMargin,
//              horizontal ("left", "right", "center")
//   SpineEx:   skeleton (file, required), atlas (file, kept only), animation
//              (started at once), loop (default true), track (default 1)

#include <map>
#include <string>

#include "engine/layout/LayoutContext.h"

namespace customNodes {

// Custom kinds by name, as the load context holds them.
using Registry = std::map<std::string, engine::layout::CustomNodeFactory>;

// Adds the factories of every kind (replacing any of the same names).
void registerAll(Registry& registry);

}  // namespace customNodes
