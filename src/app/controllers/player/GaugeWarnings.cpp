/*
 * Compares two readings of the warned gauges, one taken before a change and one after, and warns
 * by toast and console line of each mark crossed downwards. The caller must take the first reading
 * before it changes the save.
 */
#include "app/controllers/player/GaugeWarnings.h"

#include <string>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"

namespace ctr::player {

namespace {

// A state missing from the save reads as 100.
double amountOf(const mdl::GameSave& save, std::string_view key) {
    auto found = save.player.states.find(key);
    return found == save.player.states.end() ? 100 : found->second.amount;
}

bool killsAtNothing(std::string_view key) {
    return key == "hp" || key == "full" || key == "moist";
}

}  // namespace

GaugeReading readGauges(const mdl::GameSave& save) {
    GaugeReading reading;
    for (std::size_t i = 0; i < kWarnedGauges.size(); ++i)
        reading.amount[i] = amountOf(save, kWarnedGauges[i]);
    return reading;
}

void warnOfFalls(const GaugeReading& before, const mdl::GameSave& save) {
    const GaugeReading now = readGauges(save);
    // A full pass before any toast: one fatal gauge at 0 silences the warnings of all the others
    // too.
    for (std::size_t i = 0; i < kWarnedGauges.size(); ++i) {
        if (killsAtNothing(kWarnedGauges[i]) && now.amount[i] <= 0) return;
    }
    for (std::size_t i = 0; i < kWarnedGauges.size(); ++i) {
        const char* mark = nullptr;
        // The lower mark is tested first, so a fall past both gives one warning; a gauge already
        // below a mark does not repeat it.
        if (before.amount[i] >= kVeryLowMark && now.amount[i] < kVeryLowMark) {
            mark = "verylow_";
        } else if (before.amount[i] >= kLowMark && now.amount[i] < kLowMark) {
            mark = "low_";
        }
        if (!mark) continue;
        const std::string key = mark + std::string(kWarnedGauges[i]);
        const lang::LangText* text = staticData::get().value.message.find(key);
        if (!text) continue;  // the data's load check requires every one of them
        notice::pushMessage(*text);
        print(lang::get(*text));
    }
}

}  // namespace ctr::player
