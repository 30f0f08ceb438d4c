#pragma once
// The marsh-gas tank, as the washroom and the tank dialog both carry it: its
// chain, whether it stands, and the tank panel's cells (two input cells, the
// fertilizer cell). The build panel is written by writeLevelPanel.
//
// Nodes: `TVBox`, `ndHolderPlaceMarshGas`.

#include <string>

#include "engine/core/Node.h"
#include "packages/mvc/View.h"

namespace views::tank {

// The upgrade chain that builds the tank.
inline constexpr const char* kChain = "toiletUpdate";
// The science key learned once the tank stands.
inline constexpr const char* kTank = "marshGasTank";

// A bag cell over a slot (from 1) of a box.
engine::Node::Ptr boxCell(const std::string& box, int pos);
// Whether the tank stands.
bool built();
// Fills the tank panel with one cell per input slot and the fertilizer cell.
void addCells(mvc::View& view);

}  // namespace views::tank
