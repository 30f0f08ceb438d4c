/*
 * Records in the save which events were opened and completed, and picks an event's pages from the
 * design data.
 */
#include "app/models/gameData/QuestProgress.h"

#include "app/models/staticData/StaticData.h"

namespace mdl {

void eventInit(GameSave& save) {
    save.event = EventRecord{};
}

void openEvent(GameSave& save, std::string_view key) {
    EventProgress& progress = save.event.value[std::string(key)];
    if (progress.visited) return;
    progress.visited = true;
    // The save holds the next free number: with none stored, the first event gets 1 and 2 is
    // stored. Reopening returned above, so it uses up no number.
    progress.order = save.event.order.value_or(1);
    save.event.order = *progress.order + 1;
}

void completeEvent(GameSave& save, std::string_view key) {
    save.event.things.insert(std::string(key));
    // Completing does not set `visited`, so it gives out no visit number.
    EventProgress& progress = save.event.value[std::string(key)];
    progress.count = progress.count.value_or(0) + 1;
}

bool isEventDone(const GameSave& save, std::string_view key) {
    return save.event.things.contains(key);
}

const staticData::Pages* getEventDesc(std::string_view key, int step) {
    const staticData::EventRow* row = staticData::get().event.find(key);
    if (!row) return nullptr;
    // Each branch names a field of the row, so the returned pointer leads into the design data,
    // not to a copy. Steps 0 and 1 have no fallback.
    const std::optional<staticData::Pages>& pages = step == 1   ? row->d1
                                                    : step == 0 ? row->d0
                                                    : row->d2   ? row->d2
                                                                : row->d1;
    return pages ? &*pages : nullptr;
}

}  // namespace mdl
