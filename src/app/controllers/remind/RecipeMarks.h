#pragma once
// The "new" marks of the four recipe screens (`ctr::remind`): a recipe or
// science is new until its row was tapped or its page left; the seen marks are
// kept per game in the save's badge marks, so a new game shows everything new.

#include <string_view>

#include "app/controllers/remind/Badge.h"

namespace ctr::remind {

// Which screen's marks: the tool table (MAKE), the sacrificial stand (MAGIC),
// the herbal rack (ALCHEMY) or the mural (SCIENCE).
enum class Kind { Make, Magic, Alchemy, Science };

// Whether the recipe is still new (a science also only while neither hidden nor learned);
// shows or hides the badge when one is given.
bool recipe(Kind kind, std::string_view key, Badge* badge = nullptr);
// Marks the recipe seen; `onRemindChange` when it was new to the marks.
void recipeHide(Kind kind, std::string_view key);
// How many offered rows of a tab (-1: every tab; the herbal rack ignores the tab) are still new;
// sets the badge's count when one is given. With `clear` they become seen, with one
// `onRemindChange` when any were counted.
int page(Kind kind, int tab, Badge* badge = nullptr, bool clear = false);

}  // namespace ctr::remind
