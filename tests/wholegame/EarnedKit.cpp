#include "wholegame/EarnedKit.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Items.h"
#include "app/models/staticData/Describe.h"
#include "wholegame/DeepDungeon.h"
#include "wholegame/LateProgression.h"
#include "wholegame/Pilot.h"
#include "wholegame/Resolver.h"
#include "wholegame/Upkeep.h"

namespace wholegame {

namespace {

// Bag slots left free for a trip's loot (gems, crystals, chest finds).
constexpr int kLootSlots = 3;
// The parts a supply is got in, the upkeep tending between them.
constexpr double kBatches = 4;
// Home work is done by day: from the evening on the hero sleeps until the morning first.
constexpr double kEvening = 17;
constexpr double kMorning = 6;
// The latest hour a whole day's errand still sets out at.
constexpr double kEarly = 8;

// The plan's rank of a worn item: the first stage that wears it (-1: not in the plan).
int wornRank(const std::string& key) {
    const std::vector<DeepStage>& stages = deepStages();
    for (std::size_t at = 0; at < stages.size(); ++at) {
        const std::vector<std::string>& worn = stages[at].worn;
        if (std::find(worn.begin(), worn.end(), key) != worn.end()) return static_cast<int>(at);
    }
    return -1;
}

}  // namespace

const std::vector<TripSupply>& tripSupplies() {
    // The way home comes first, then health, food and water, stamina and morale, ammunition.
    static const std::vector<TripSupply> supplies = {
        {"dungeonRope", 1, 0, true}, {"scroll", 2, 0, true}, {"hpPotion", 16, 5, true},
        {"barbecue", 10, 2, true},   {"water", 12, 3, true}, {"psPotion", 6, 2},
        {"smallSanPotion", 6, 2},    {"bighpPotion", 4, 0},  {"BearBileBarbecue", 4, 0},
        {"BearBileWine", 4, 0},      {"arrow", 60, 0},       {"bullet", 40, 0},
    };
    return supplies;
}

void EarnedKit::pack(const std::string& key, double count) {
    for (int move = 0; move < 16 && pilot_.bag(key) < count && pilot_.held(key) > pilot_.bag(key); ++move) {
        if (pilot_.bag(key) == 0 && pilot_.freeSlots() <= kLootSlots) return;
        const double before = pilot_.bag(key);
        pilot_.fetch(key);
        if (pilot_.bag(key) == before) return;
    }
}

void EarnedKit::wear(const std::string& key) {
    if (key.empty()) return;
    pilot_.wear(key);
}

std::pair<std::string, int> EarnedKit::bestHeld(const std::string& slot, const std::string& planned) {
    const staticData::Registry& data = pilot_.data();
    const bool weapon = slot == "melee" || slot == "shoot";
    // A weapon ranks by its damage, worn gear by the first stage of the plan that wears it.
    auto rank = [&](const std::string& key) -> int {
        const staticData::ItemRow* row = data.item.find(key);
        if (!row) return -1;
        if (weapon) return row->weaponType == slot ? static_cast<int>(row->damage.value_or(0)) : -1;
        return row->type == std::string("equip") && row->equipType == slot ? wornRank(key) : -1;
    };
    const int wanted = rank(planned);
    auto best = [&] {
        std::pair<std::string, int> found{"", -1};
        auto consider = [&](const std::string& key) {
            const int r = rank(key);
            if (r > found.second) found = {key, r};
        };
        for (const char* box : {"bag", "bigBox"}) {
            for (const mdl::ItemStack& stack : pilot_.save().box[box].things) consider(stack.key);
        }
        for (const auto& [key, worn] : pilot_.save().equip) consider(key);
        return found;
    };
    // Worn-out weapons are replaced from what the workshops make now; a missing piece of the
    // plan's gear is made when it can be.
    double good = 0;
    for (const char* box : {"bag", "bigBox"}) {
        for (const mdl::ItemStack& stack : pilot_.save().box[box].things) good += rank(stack.key) >= wanted;
    }
    for (const auto& [key, worn] : pilot_.save().equip) good += rank(key) >= wanted;
    const double want = slot == "melee" ? kTripBlades : slot == "shoot" ? kTripRanged : 1;
    const double need = pilot_.held(planned) + std::max(want - good, 1.0);
    if (good < want && !resolver_.obtain(planned, need, false)) {
        // What is made of a far place's finds (the dragon valley's bones) is set out for with a
        // whole day ahead, waiting for the spots to grow back.
        morning(true);
        if (!resolver_.obtain(planned, need, true))
            pilot_.note("cannot make " + planned + ": " + resolver_.failure);
    }
    pilot_.travel("home");
    return best();
}

void EarnedKit::wearShoe() {
    const staticData::Registry& data = pilot_.data();
    // The shoe whose chase factor is the least: the one a flight gets away in most often.
    auto best = [&] {
        std::pair<std::string, double> found{"", 1};
        auto consider = [&](const std::string& key) {
            const staticData::ItemRow* row = data.item.find(key);
            if (!row || row->equipType != std::string("foot") || !row->runChanceMul) return;
            if (*row->runChanceMul < found.second) found = {key, *row->runChanceMul};
        };
        for (const char* box : {"bag", "bigBox"}) {
            for (const mdl::ItemStack& stack : pilot_.save().box[box].things) consider(stack.key);
        }
        for (const auto& [key, worn] : pilot_.save().equip) consider(key);
        return found;
    };
    const staticData::ItemRow* made = data.item.find(kFleeShoe);
    if (made && made->runChanceMul && best().second > *made->runChanceMul &&
        !resolver_.obtain(kFleeShoe, pilot_.held(kFleeShoe) + 1, false))
        pilot_.note("cannot make " + std::string(kFleeShoe) + ": " + resolver_.failure);
    pilot_.travel("home");
    wear(best().first);
}

void EarnedKit::unpack() {
    mdl::GameSave& save = pilot_.save();
    std::set<std::string> kept = {"gold", "gem", "crystal"};
    for (const TripSupply& supply : tripSupplies()) kept.insert(supply.key);
    std::vector<int> stored;
    for (std::size_t pos = save.box["bag"].things.size(); pos > 0; --pos) {
        const std::string& key = save.box["bag"].things[pos - 1].key;
        const staticData::ItemRow* row = pilot_.data().item.find(key);
        if (kept.count(key) || (row && row->weaponType)) continue;
        stored.push_back(static_cast<int>(pos));
    }
    pilot_.store(stored);
}

void EarnedKit::morning(bool early) {
    // The nights go through the upkeep: a night in the heat drains more water than a bag's
    // last drink gives.
    for (int part = 0; part < 3; ++part) {
        const double hour = pilot_.save().time.hour;
        if (hour < (early ? kEarly : kEvening) && hour >= kMorning) return;
        upkeep_.rest();
        upkeep_.tend();
        if (pilot_.save().time.hour == hour) return;
    }
}

std::string EarnedKit::carry(const std::string& kind, double planned, double count) {
    mdl::GameSave& save = pilot_.save();
    auto damageOf = [&](const std::string& key) {
        const staticData::ItemRow* row = pilot_.data().item.find(key);
        return row && row->weaponType == kind ? row->damage.value_or(0) : -1.0;
    };
    // Every weapon of the kind goes to the bin first, then the chosen ones come out.
    std::vector<int> weapons;
    for (std::size_t pos = save.box["bag"].things.size(); pos > 0; --pos) {
        if (damageOf(save.box["bag"].things[pos - 1].key) >= 0) weapons.push_back(static_cast<int>(pos));
    }
    pilot_.store(weapons);
    // Those the full bin had no room for are still in the bag: they count as carried.
    std::vector<std::tuple<double, bool, std::string>> fit;
    std::vector<std::tuple<double, bool, std::string>> below;
    for (const char* box : {"bag", "bigBox"}) {
        const bool inBag = box == std::string("bag");
        for (const mdl::ItemStack& stack : save.box[box].things) {
            const double damage = damageOf(stack.key);
            if (damage >= 0) (damage >= planned ? fit : below).emplace_back(damage, !inBag, stack.key);
        }
    }
    std::sort(fit.begin(), fit.end());
    std::sort(below.rbegin(), below.rend());
    fit.insert(fit.end(), below.begin(), below.end());
    std::string first;
    double carried = 0;
    for (const auto& [damage, inBin, key] : fit) {
        if (carried >= count) break;
        if (inBin) {
            // No room: the next one may be in the bag already.
            if (pilot_.freeSlots() <= kLootSlots) continue;
            pilot_.fetch(key);
        }
        ++carried;
        if (first.empty()) first = key;
    }
    return first;
}

void EarnedKit::train(const DeepStage& stage) {
    mdl::GameSave& save = pilot_.save();
    const std::vector<std::pair<std::string, int>> order = {
        {"melee", stage.melee}, {"def", stage.def}, {"shoot", stage.melee / 2}, {"agile", stage.agile}};
    std::set<std::string> saving;  // currencies a skill earlier in the order is short of
    for (const auto& [skill, level] : order) {
        while (save.skill[skill] < level) {
            const std::string currency = staticData::getSkillRequire(save.skill[skill]).front().key;
            if (saving.count(currency)) break;
            const double gold = pilot_.held("gold");
            const double gems = pilot_.held("gem");
            if (!ctr::fight::upgradeSkill(skill)) {
                saving.insert(currency);
                break;
            }
            goldSpent += gold - pilot_.held("gold");
            gemsSpent += gems - pilot_.held("gem");
        }
    }
}

bool EarnedKit::prepare(const DeepStage& stage, const DeepStage& needed) {
    why.clear();
    gearShort = false;
    pilot_.travel("home");
    pilot_.stash();
    // The hunts' loot is sold for room in the bin (and gold for the skills).
    sellLoot(pilot_);
    // Gear: the best held piece of each slot worn, the stage's own made first when it can be.
    std::vector<std::string> short_;
    for (const std::string& planned : stage.worn) {
        const staticData::ItemRow* row = pilot_.data().item.find(planned);
        if (!row || !row->equipType) continue;
        const auto [key, rank] = bestHeld(*row->equipType, planned);
        wear(key);
        if (rank < wornRank(planned)) short_.push_back(planned);
    }
    wearShoe();
    const staticData::ItemRow* bladeRow = pilot_.data().item.find(stage.blade);
    const staticData::ItemRow* rangedRow = pilot_.data().item.find(stage.ranged);
    if (!bladeRow || bestHeld("melee", stage.blade).second < bladeRow->damage.value_or(0))
        short_.push_back(stage.blade);
    if (!rangedRow || bestHeld("shoot", stage.ranged).second < rangedRow->damage.value_or(0))
        short_.push_back(stage.ranged);
    gearShort = !short_.empty();
    train(stage);
    // Supplies: made where they can be; then the bag is emptied of all else and packed with
    // the weapons and the supplies, most needed first, while it has room.
    for (const TripSupply& supply : tripSupplies()) {
        morning();
        // In batches: a long stint at a workshop is not broken for a drink.
        const double batch = std::ceil(supply.take / kBatches);
        for (double want = batch; want < supply.take + batch; want += batch) {
            morning();
            if (!resolver_.obtain(supply.key, std::min(want, supply.take), supply.patient)) {
                pilot_.note("short of " + resolver_.failure);
                break;
            }
        }
    }
    pilot_.travel("home");
    unpack();
    blade = carry("melee", bladeRow ? bladeRow->damage.value_or(0) : 0, kTripBlades);
    carry("shoot", rangedRow ? rangedRow->damage.value_or(0) : 0, kTripRanged);
    packed.clear();
    for (const TripSupply& supply : tripSupplies()) {
        pack(supply.key, supply.take);
        if (pilot_.bag(supply.key) > 0) packed.emplace_back(supply.key, pilot_.bag(supply.key));
    }
    const std::vector<std::pair<std::string, int>> skills = {
        {"melee", needed.melee}, {"def", needed.def}, {"shoot", needed.melee / 2}, {"agile", needed.agile}};
    for (const auto& [skill, level] : skills) {
        if (pilot_.save().skill[skill] < level) short_.push_back(skill + " " + std::to_string(level));
    }
    for (const std::string& item : short_) why += (why.empty() ? "" : ", ") + item;
    pilot_.note("kit for floor " + std::to_string(stage.lastFloor) + ": " + blade + ", melee " +
                std::to_string(pilot_.save().skill["melee"]) + (why.empty() ? "" : "; short of " + why));
    return why.empty();
}

}  // namespace wholegame
