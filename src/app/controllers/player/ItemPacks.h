#pragma once
// Gift and reward packs that hand out their items one kind at a time, 0.25 s
// apart, with a reward toast for each (`ctr::player`).

#include <string>

#include "app/models/gameData/GameSave.h"

namespace ctr::player {

// Opens the pack at a bag position: adds its first item kind now, uses the pack and writes
// the diary, then the rest in a flow; the save is requested once the last item is in, so a
// saved game never holds a used pack with part of its items. A bag that cannot take every
// item refuses with a toast and keeps the pack: a reward pack too, or its last items would
// lie beyond the bag's last cell. True when the flow started (and so requests the save itself).
bool openPack(mdl::GameSave& save, int pos, const std::string& key, const mdl::RequireList& contents);

}  // namespace ctr::player
