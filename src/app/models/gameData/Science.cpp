/*
 * Answers questions about learned keys by comparing one set in the save, the `learned` keys of the
 * box "scienceTable", with the static data tables. Only learnScience() changes the save; the other
 * functions read it and work out their answer afresh on each call.
 */
#include "app/models/gameData/Science.h"

#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"

namespace mdl {

namespace {

// Null when the box does not exist yet, which callers treat as nothing learned; learnScience()
// creates it on first use.
const ItemBox* learnedBox(const GameSave& save) {
    auto found = save.box.find("scienceTable");
    return found == save.box.end() ? nullptr : &found->second;
}

}  // namespace

int getScienceLevel(const GameSave& save, std::string_view type) {
    const ItemBox* box = learnedBox(save);
    if (!box) return 0;
    const staticData::Registry& data = staticData::get();
    int level = 0;
    for (const std::string& key : box->learned) {
        const staticData::ItemRow* row = data.item.find(key);
        if (row && row->type && *row->type == type) ++level;
    }
    return level;
}

bool checkScience(const GameSave& save, std::string_view key) {
    const ItemBox* box = learnedBox(save);
    return box && box->learned.contains(key);
}

void learnScience(GameSave& save, std::string_view key) {
    save.box["scienceTable"].learned.insert(std::string(key));
}

// Take a chain where a follows nothing, b follows a and c follows b. With nothing learned the
// answer is current "0", next a; with a learned, current a, next b; with all learned, current c
// and no next. `last` is c each time.
std::optional<UpdateKey> getUpdateKey(const GameSave& save, std::string_view chain) {
    const staticData::UpgradeChain* levels = staticData::get().buildingUpdate.find(chain);
    if (!levels) return std::nullopt;
    UpdateKey answer;
    for (const auto& [key, level] : *levels) {
        bool followed = false;
        for (const auto& other : *levels)
            followed = followed || (other.row.science && *other.row.science == key);
        if (!followed && answer.last.empty()) answer.last = key;
        // Skips rather than breaks once the next level is found, because `last` may still lie
        // further on.
        if (answer.next || checkScience(save, key)) continue;
        if (!level.science || checkScience(save, *level.science)) {
            answer.current = level.science.value_or("0");
            answer.next = key;
            answer.nextRecord = &level;
        }
    }
    if (!answer.next) answer.current = answer.last;
    return answer;
}

std::optional<CookMatch> checkCook(const GameSave& save, std::string_view item1, std::string_view item2,
                                   double n) {
    for (const staticData::CookRow& recipe : staticData::get().cook) {
        if (!recipe.require || recipe.require->size() < 2) continue;
        const std::string& first = (*recipe.require)[0];
        const std::string& second = (*recipe.require)[1];
        if (!((first == item1 && second == item2) || (first == item2 && second == item1))) continue;
        // A recipe that names the same item twice gets a single entry of n. The match is returned
        // even when nothing can be paid, so callers must look at `times` as well.
        RequireList pay{{first, n}};
        if (second != first) pay.push_back({second, n});
        return CookMatch{&recipe, checkRequireAll(save, pay)};
    }
    return std::nullopt;
}

}  // namespace mdl
