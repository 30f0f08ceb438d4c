#pragma once
// The rich-text lines that screens show under a recipe, a building or a
// quest: what a price needs (red where the player is short), what a yield
// gives, a stock summed by goods type, and the stat line of an item. Names
// are the STATE or ITEM names in the language the services answer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/ItemRows.h"

namespace mdl {

// The red of a shortage.
inline constexpr std::string_view kShortColor = "#ff0202";

// A number as the texts show it: whole numbers without a fraction, others with up to 14 digits.
std::string numberText(double value);

// One font run per entry of `list` x `num`: the name, a blank and the number, red when the entry
// cannot be paid once. A state shows its need; an item its need rounded down, or with `bShowNum`
// what is held ("999" above 999), a slash and the need. Items count the bag, and the storage bin
// with `bAll`. `spStr` stands between runs. While the services say so, every key shown is noted in
// the save's developer bookkeeping.
std::string getRequireStr(GameSave& save, const RequireList& list, double num = 1,
                          std::optional<std::string_view> spStr = std::nullopt, bool bAll = false,
                          bool bShowNum = false);
// Counting the bin, need only.
std::string getRequireStrAll(GameSave& save, const RequireList& list, double num = 1,
                             std::optional<std::string_view> spStr = std::nullopt);
// Counting the bin, have/need (screens at home).
std::string getRequireStrAllHome(GameSave& save, const RequireList& list, double num = 1,
                                 std::optional<std::string_view> spStr = std::nullopt);
// Counting the bag only, have/need (places, quests).
std::string getRequireStrAllOutside(GameSave& save, const RequireList& list, double num = 1,
                                    std::optional<std::string_view> spStr = std::nullopt);

// What a map gives: per entry the name, a blank and floor(min(value x num, 100)); centred font runs,
// or plain text joined by `spStr` when given.
std::string getReceiveStr(const RequireList& list, double num = 1,
                          std::optional<std::string_view> spStr = std::nullopt);
// A stock summed by goods type, one run per type in TYPE order: its name and the amount label in
// brackets. Keys without an ITEM row are skipped.
std::string getReceiveTypeStr(const RequireList& list, std::optional<std::string_view> spStr = std::nullopt);
// One property of an item: its name (a caption, a state or an item) and its value ("+5", "83/120";
// empty for the lone "none").
struct EffectEntry {
    std::string name;
    std::string value;
};
// The properties of an item in order: a head by its type (attack, wear, reach, slot ...), then
// every effect entry with "+" before gains.
std::vector<EffectEntry> getEffectEntries(const RequireList& list, const staticData::ItemRow& item,
                                          double durable, double maxDurable);
// The stat line of an item: its properties' names and values, each word followed by a blank.
std::string getEffectStrNew(const RequireList& list, const staticData::ItemRow& item, double durable,
                            double maxDurable);

// Empties the developer bookkeeping of requirement keys.
void debugClear(GameSave& save);

}  // namespace mdl
