#pragma once
// What an achievement row counts: the count and the target it shows, from the
// lasting counters, or from the running game for the three "all" rows.

#include <string_view>

#include "app/models/gameData/GameSave.h"

namespace views {

struct RowProgress {
    double count = 0;
    double target = 1;
};

// The count and target of an achievement; isclear says whether it was completed when the row was
// set (a one-shot row counts 1 then). A key without a row counts 0 of 1. A counter past the
// target is shown as it stands (120 of 100).
RowProgress rowProgress(const mdl::GameSave& save, std::string_view key, bool isclear);

}  // namespace views
