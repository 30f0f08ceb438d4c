#pragma once
// What the player has learned: the learned-science set (`things` of the box
// scienceTable), the levels of the upgrade chains, and the fire-pit recipe of
// two ingredients.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"

namespace mdl {

// The number of learned keys whose ITEM `type` is `type` (a key without an ITEM row counts for none).
int getScienceLevel(const GameSave& save, std::string_view type);
// Whether a science or level key is learned.
bool checkScience(const GameSave& save, std::string_view key);
// Learns a science or level key (puts it into the learned-science set).
void learnScience(GameSave& save, std::string_view key);

// Where an upgrade chain stands.
struct UpdateKey {
    std::string current;                                   // the level reached ("0" before a first level)
    std::optional<std::string> next;                       // the level to learn next; none at the end
    const staticData::UpgradeLevel* nextRecord = nullptr;  // its record
    std::string last;                                      // the level no other level follows
};

// The chain's next level is the first (in file order) that is not learned while the level it
// follows is; the current level is the one it follows. A complete chain answers its last level
// as current and no next one. Nothing for a name that is no chain.
std::optional<UpdateKey> getUpdateKey(const GameSave& save, std::string_view chain);

// A fire-pit recipe and how many times n of each ingredient can be paid (bag and storage bin).
struct CookMatch {
    const staticData::CookRow* recipe = nullptr;
    int64_t times = 0;
};

// The first COOK row made of these two ingredients in either order; nothing when none is.
std::optional<CookMatch> checkCook(const GameSave& save, std::string_view item1, std::string_view item2,
                                   double n);

}  // namespace mdl
