/*
 * Works out an achievement's count and target by its key. Three keys are tallied afresh from the
 * running save and the static tables; the others take their target from the achievement row and
 * their count from a named counter. Nothing is stored here, so each call reflects the current
 * state.
 */
#include "app/views/Success/RowProgress.h"

#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"

namespace views {

namespace {

// Places whose scavenging stock exists and is used up, against the places that have one.
RowProgress emptiedPlaces(const mdl::GameSave& save) {
    // The target starts at 0, not the default 1, as it is counted up below.
    RowProgress p{0, 0};
    for (const auto& entry : staticData::get().place)
        if (!entry.row.things.empty()) ++p.target;
    // A place whose stock was never set is not counted; only a stock that is present and empty is.
    for (const auto& [key, state] : save.place.places)
        if (state.things && state.things->empty()) ++p.count;
    return p;
}

RowProgress learnedSciences(const mdl::GameSave& save) {
    const auto& science = staticData::get().science;
    RowProgress p{0, static_cast<double>(science.size())};
    for (const auto& entry : science)
        if (mdl::checkScience(save, entry.key)) ++p.count;
    return p;
}

RowProgress openPlaces(const mdl::GameSave& save) {
    const auto& places = staticData::get().place;
    return {static_cast<double>(mdl::getPlaceValidList(save, places).size()),
            static_cast<double>(places.size())};
}

}  // namespace

RowProgress rowProgress(const mdl::GameSave& save, std::string_view key, bool isclear) {
    if (key == "thingsall") return emptiedPlaces(save);
    if (key == "scienceall") return learnedSciences(save);
    if (key == "placeall") return openPlaces(save);
    const staticData::AchievementRow* row = staticData::get().achievement.find(key);
    if (!row) return {};
    // Without a number the row is one-shot: 1 of 1 when completed, else 0 of 1.
    if (!row->num) return {isclear ? 1.0 : 0.0, 1};
    RowProgress p{0, *row->num};
    // Kill rows read the "kill" counter ahead of the search below, even if they also name a mst or
    // weapontype.
    if (row->type && *row->type == "kill") {
        p.count = achievement::counter("kill");
        return p;
    }
    // The first name with a counter wins, in this order; with none the count stays 0.
    for (const auto* name : {&row->mst, &row->weapontype, &row->type}) {
        if (*name && achievement::hasCounter(**name)) {
            p.count = achievement::counter(**name);
            break;
        }
    }
    return p;
}

}  // namespace views
