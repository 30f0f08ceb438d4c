/*
 * Derives "new" by absence: a key is new while the save's seen marks for its screen lack it, so
 * nothing has to be written when a recipe becomes available. recipe and page both judge through
 * isNew, which keeps a row's badge and its tab's count in agreement. recipeHide and page with
 * clear add marks, and dispatch only when something changed.
 */
#include "app/controllers/remind/RecipeMarks.h"

#include <string>
#include <vector>

#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::remind {

namespace {

// The seen marks of a screen (const or not, as the save).
template <class Save>
auto& marksOf(Save& save, Kind kind) {
    switch (kind) {
        case Kind::Make:
            return save.remind.make;
        case Kind::Magic:
            return save.remind.magic;
        case Kind::Alchemy:
            return save.remind.alchemy;
        case Kind::Science:
            break;
    }
    // Science leaves the switch to reach this return, so that every path returns a reference.
    return save.remind.science;
}

const staticData::Table<staticData::RecipeRow>& recipeTable(Kind kind) {
    const staticData::Registry& tables = staticData::get();
    if (kind == Kind::Magic) return tables.magic;
    if (kind == Kind::Alchemy) return tables.alchemy;
    return tables.make;
}

bool isNew(const mdl::GameSave& save, Kind kind, std::string_view key) {
    if (marksOf(save, kind).contains(key)) return false;
    if (kind != Kind::Science) return true;
    const staticData::ScienceRow* row = staticData::get().science.find(key);
    // A science without a row is not hidden, so it is new until seen or learned.
    return !(row && row->hide) && !mdl::checkScience(save, key);
}

// The keys of the offered rows of a tab, in table order.
template <class Row>
std::vector<std::string> offered(const mdl::GameSave& save, const staticData::Table<Row>& table, int tab) {
    std::vector<std::string> keys;
    const mdl::ValidList<Row> open = mdl::getValidList(save, table);
    for (const auto& entry : table) {
        // The table is walked instead of the valid list, which is used for lookup, to keep table
        // order.
        if (!open.contains(entry.key)) continue;
        if (tab != -1 && entry.row.type != tab) continue;
        keys.push_back(entry.key);
    }
    return keys;
}

}  // namespace

bool recipe(Kind kind, std::string_view key, Badge* badge) {
    const bool shown = isNew(mdl::current(), kind, key);
    if (badge) badge->setVisible(shown);
    return shown;
}

void recipeHide(Kind kind, std::string_view key) {
    // emplace reports false for a key already marked, so repeated taps send no further redraw.
    if (marksOf(mdl::current(), kind).emplace(key).second) ::event::dispatch(::event::onRemindChange);
}

int page(Kind kind, int tab, Badge* badge, bool clear) {
    mdl::GameSave& save = mdl::current();
    // The herbal rack has no tabs.
    if (kind == Kind::Alchemy) tab = -1;
    const std::vector<std::string> keys = kind == Kind::Science
                                              ? offered(save, staticData::get().science, tab)
                                              : offered(save, recipeTable(kind), tab);
    int count = 0;
    for (const std::string& key : keys) {
        if (!isNew(save, kind, key)) continue;
        ++count;
        // Counted before it is marked, so a clearing call still reports what was new: with 5 rows
        // offered and 2 seen it returns 3 and sets the badge to 3, and the next call gives 0.
        if (clear) marksOf(save, kind).insert(key);
    }
    if (clear && count > 0) ::event::dispatch(::event::onRemindChange);
    if (badge) badge->setCount(count);
    return count;
}

}  // namespace ctr::remind
