#pragma once
// What a flying copy of a cell shows: the item cells and the production slot
// cells make the copies the fly-to-bag effect moves, and both copy the same look.

namespace mvc {
class View;
}

namespace views {

// Copies the name and amount texts (with their visibility), the icon, the wear bar and the progress
// and marker visibility from one cell to another of the same layout.
void copyCellLook(const mvc::View& from, mvc::View& to);

}  // namespace views
