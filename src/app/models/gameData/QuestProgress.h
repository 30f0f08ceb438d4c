#pragma once
// Quest progress (`event` of the save): which events were opened and in what
// order, how often each was completed, and the event texts by step.

#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/StoryRows.h"

namespace mdl {

// A new game's quest progress: no completions, no progress, the visit counter afresh.
void eventInit(GameSave& save);
// Opens an event: the first time it gets the next visit number (1 for the first in a game).
void openEvent(GameSave& save, std::string_view key);
// Completes an event once more: marks it done and counts the completion.
void completeEvent(GameSave& save, std::string_view key);
// Whether an event is completed.
bool isEventDone(const GameSave& save, std::string_view key);

// The pages of an event for a step: step 1 its `d_1`, step 0 its `d_0`, any other step its `d_2`
// (its `d_1` when it has none). Null when the event or those pages are missing.
const staticData::Pages* getEventDesc(std::string_view key, int step);

}  // namespace mdl
