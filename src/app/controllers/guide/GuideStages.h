#pragma once
// The tutorial's stages (`guideNo` of the save, absent meaning 1) over the
// GUIDE table: which steps apply now, and the completion steps that move the
// stage on (items in the bag, a quest visited, a quest completed).

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/StoryRows.h"

namespace ctr::guide {

// The current stage number.
int stageOf(const mdl::GameSave& save);
// The steps of the current stage; null once the tutorial is over (or the stage is
// outside the table, which ends it as well).
const staticData::GuideStage* currentSteps(const mdl::GameSave& save);
// Whether the tutorial is over.
bool isOver(const mdl::GameSave& save);
// Whether a completion step holds: every `item` as the bag's first stack of that key
// (stacks are not added up), the `quest` visited, the `event` completed.
bool holds(const mdl::GameSave& save, const staticData::GuideStep& step);
// Moves the stage on: past every stage whose quest or event completion already holds
// (the latest such wins), else by the first step of the current stage that holds and names
// a next stage; true when the stage changed.
bool checkCompletion(mdl::GameSave& save);

}  // namespace ctr::guide
