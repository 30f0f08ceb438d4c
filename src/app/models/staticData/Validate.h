#pragma once
// The whole-data check: every table against the rules that read it and
// against the tables it names. Run on the shipped data by the tests and, in
// a development tree, at every start of a game.

#include "app/models/staticData/Finding.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/Registry.h"
#include "app/models/staticData/UiTable.h"

namespace staticData {

// Every fault of the loaded data, in a fixed order; empty when the data is sound.
// Whether every good can be had and is of use is checked last, and only when
// nothing else is at fault and the files were read without a fault (`loadedWhole`).
Findings validate(const Registry& data, const UiTable& ui, bool loadedWhole = true);

// What loading found, then what validation finds, without reporting a field twice:
// a field that could not be read is not reported again as missing.
Findings checkAll(const LoadResult& loaded);

}  // namespace staticData
