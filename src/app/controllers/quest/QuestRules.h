#pragma once
// The rules of a quest (`ctr::quest`), apart from its pages: whether it can be
// completed now, completing it (pay the want, give the reward, mark it done,
// write the diary), the first visit of a quest, and joining a camp.

#include <string>

namespace ctr::quest {

// The first visit of an event: its visit number (journal order) and the redraws of
// the badges that follow; `onBuildData` on the first visit only, `onPlayerData` always.
void eventVisited(const std::string& eventKey);
// Whether the quest can be completed now: its want is in the bag (no message otherwise)
// and the bag can take its reward (toast `bagfull` otherwise).
bool check(const std::string& eventKey);
// Whether the event wants nothing or the bag holds what it wants; no message.
bool checkQuest(const std::string& eventKey);
// Pays the want, gives the reward (to the loot box when the bag has no room for it, as after a
// fight, which asks for none first), marks the event done once more, tells the screens and
// writes the diary. False, changing nothing, for a key without an EVENT row.
bool complete(const std::string& eventKey);
// Joins the camp of the current place: 4 hours under the wait key "join", then the
// event is done, the camp chosen, the reward given and the camp's skill learned.
void talkJoin(const std::string& eventKey);

}  // namespace ctr::quest
