// Checks of the home buildings (BUILDING), their upgrade chains
// (BUILDING_UPDATE) and the new-game presets of res/data/init/.

#include <algorithm>
#include <limits>
#include <map>

#include "app/models/staticData/Cycles.h"
#include "app/models/staticData/RuleKeys.h"
#include "app/models/staticData/ValidateParts.h"

namespace staticData {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Shared by building rows and upgrade levels. Amounts are whole numbers from 1 with no upper
// bound, and each is reported under its own key: an entry wood in the field require has the place
// "require.wood".
void checkCost(Checker& check, const RequireList& cost, const At& at) {
    check.needItems(cost, at);
    for (const Amount& entry : cost) {
        check.wholeRange(entry.amount, 1, kNoLimit,
                         {at.table, at.row, std::string(at.field) + "." + entry.key});
    }
}

void checkBuildingRows(Checker& check) {
    const Registry& data = check.data();
    // These keys come from the rules and not from a table, so a missing one is filed under "rules"
    // with no row or field.
    for (std::string_view key : ruleKeys::buildings()) check.need(Target::Building, key, {"rules", "", ""});
    for (const auto& [key, row] : data.building) {
        check.requireText(row.name, {"BUILDING", key, "name"});
        check.requireText(row.desc, {"BUILDING", key, "desc"});
        checkCost(check, row.require, {"BUILDING", key, "require"});
        // The range is checked for every row, but the presence of timeNeed is demanded further
        // down and only of rows with a node. A row without a node may leave it out.
        check.atLeast(row.timeNeed, 0, {"BUILDING", key, "timeNeed"});
        if (row.building) check.need(Target::Building, *row.building, {"BUILDING", key, "building"});
        if (row.node) {
            // A row with a tile is built from it and opens its screen.
            check.require(row.view, {"BUILDING", key, "view"});
            check.require(row.position, {"BUILDING", key, "position"});
            check.require(row.timeNeed, {"BUILDING", key, "timeNeed"});
        }
    }
    checkSortList(check, "BUILDING", keysOf(data.building));
    // Gives the cycle search its edges: a building leads to the one building it needs, or to
    // nothing. A name without a row ends the path here, as need() has already been asked about it
    // above.
    auto prerequisite = [&](const std::string& key) {
        std::vector<std::string> next;
        if (const BuildingRow* row = data.building.find(key); row && row->building)
            next.push_back(*row->building);
        return next;
    };
    reportCycles(check, "BUILDING", "building", findCycles(keysOf(data.building), prerequisite));
}

// The start of a game is read from the preset box "scienceTable". If that box is missing, nothing
// counts as learned.
bool learnedAtStart(const Registry& data, std::string_view key) {
    const BoxPreset* box = data.init.boxes.find("scienceTable");
    return box && std::find(box->learned.begin(), box->learned.end(), key) != box->learned.end();
}

// Looks through the whole table and not just the chain being checked, so a chain may begin after a
// level of another chain.
bool isLevelOfAnyChain(const Registry& data, std::string_view key) {
    for (const auto& chain : data.buildingUpdate) {
        if (chain.row.contains(key)) return true;
    }
    return false;
}

// One pass over the levels checks each row and gathers how they are linked. The shape of the chain
// is judged after it, because the number of first levels and the cycles are known only once all
// levels are seen. Together the checks ask for a single line: one start, one follower for each
// level, no loop. chainOfLevel is shared by the caller between chains and is added to here.
void checkChain(Checker& check, const std::string& chainKey, const UpgradeChain& chain,
                std::map<std::string, std::string>& chainOfLevel) {
    const Registry& data = check.data();
    // Maps a science to the first level found to follow it.
    std::map<std::string, std::string> followerOf;
    // Levels whose science lies outside this chain, in table order.
    std::vector<std::string> firsts;
    for (const auto& [key, level] : chain) {
        std::string row = chainKey + "." + key;
        check.need(Target::Item, key, {"BUILDING_UPDATE", row, ""});
        // emplace keeps the older entry, so a key listed in two chains is reported at the later
        // one, and the message names the chain that had it first.
        if (auto [other, fresh] = chainOfLevel.emplace(key, chainKey); !fresh) {
            check.report({"BUILDING_UPDATE", row, ""}, "duplicate", "is also a level of " + other->second);
        }
        checkCost(check, level.require, {"BUILDING_UPDATE", row, "require"});
        if (check.require(level.timeNeed, {"BUILDING_UPDATE", row, "timeNeed"})) {
            check.atLeast(level.timeNeed, 0, {"BUILDING_UPDATE", row, "timeNeed"});
        }
        check.positive(level.effect, {"BUILDING_UPDATE", row, "effect"});
        // A level without a science cannot be linked: it counts neither as a first level nor as a
        // follower. The skip also protects the dereference below.
        if (!check.require(level.science, {"BUILDING_UPDATE", row, "science"})) continue;
        const std::string& before = *level.science;
        // If b and c both name a as their science, b is stored first and c is reported with
        // "follows a like b".
        if (auto [first, fresh] = followerOf.emplace(before, key); !fresh) {
            check.report({"BUILDING_UPDATE", row, "science"}, "range",
                         "follows " + before + " like " + first->second + "; a chain has one next level");
        }
        if (!chain.contains(before)) {
            firsts.push_back(key);
            // A first level must hang on something the player can come to have: a key learned at
            // the start or a level of some chain. Inner levels need no such test, since they
            // follow a level of this same chain.
            if (!learnedAtStart(data, before) && !isLevelOfAnyChain(data, before)) {
                check.report({"BUILDING_UPDATE", row, "science"}, "range",
                             "follows a key no game ever learns");
            }
        }
    }
    // With three first levels only the second is reported. Having none is not reported here: if
    // every level follows another of the same chain, the links must run into a loop, which the
    // cycle search below finds.
    if (firsts.size() > 1) {
        check.report({"BUILDING_UPDATE", chainKey + "." + firsts[1], "science"}, "range",
                     "a chain has one first level, and " + firsts[0] + " is one already");
    }
    // The edges run backwards, from a level to the one it follows. A science outside the chain is
    // dropped, so the search stays within this chain.
    auto previous = [&](const std::string& key) {
        std::vector<std::string> next;
        if (const UpgradeLevel* level = chain.find(key);
            level && level->science && chain.contains(*level->science)) {
            next.push_back(*level->science);
        }
        return next;
    };
    for (const auto& cycle : findCycles(keysOf(chain), previous)) {
        // The path is closed by repeating its first key: a cycle of a and b reads "needs itself: a
        // -> b -> a".
        std::string path;
        for (const std::string& key : cycle) path += key + " -> ";
        check.report({"BUILDING_UPDATE", chainKey + "." + cycle.front(), "science"}, "cycle",
                     "needs itself: " + path + cycle.front());
    }
}

void checkUpgradeChains(Checker& check) {
    const Registry& data = check.data();
    for (std::string_view key : ruleKeys::upgradeChains()) {
        if (!data.buildingUpdate.contains(key))
            check.report({"BUILDING_UPDATE", key, ""}, "missing-row", "the chain is missing");
    }
    // One map serves all chains and so must live outside the loop; made anew for each chain, it
    // could not show a level that two chains share.
    std::map<std::string, std::string> chainOfLevel;
    for (const auto& [key, chain] : data.buildingUpdate) checkChain(check, key, chain, chainOfLevel);
}

void checkBoxPresets(Checker& check) {
    const Presets& init = check.data().init;
    for (std::string_view key : ruleKeys::boxes()) {
        if (!init.boxes.contains(key))
            check.report({"BOX_INIT", key, ""}, "missing-row", "the box is missing");
    }
    for (const auto& [key, box] : init.boxes) {
        check.positive(static_cast<double>(box.size), {"BOX_INIT", key, "size"});
        // The clamp to 0 must come before the cast: a size of -1 cast to an unsigned type would
        // become a huge number, and any count of stacks would seem to fit.
        if (box.things.size() > static_cast<std::size_t>(std::max(box.size, 0))) {
            check.report({"BOX_INIT", key, "things"}, "range", "holds more stacks than the box has slots");
        }
        for (const PresetStack& stack : box.things) {
            check.need(Target::Item, stack.key, {"BOX_INIT", key, "things"});
            check.wholeRange(stack.amount, 1, kNoLimit, {"BOX_INIT", key, "things." + stack.key});
        }
        // A learned key has to pass both tests, as something that can be learned and as a row of
        // ITEM. Faults are filed under "things", like those of the stacks.
        for (const std::string& science : box.learned) {
            check.need(Target::Learnable, science, {"BOX_INIT", key, "things"});
            check.need(Target::Item, science, {"BOX_INIT", key, "things"});
        }
        check.atLeast(box.cd, 0, {"BOX_INIT", key, "cd"});
    }
}

void checkPresets(Checker& check) {
    const Registry& data = check.data();
    const Presets& init = data.init;
    checkBoxPresets(check);
    // Buildings and preset records must match one to one. This loop finds buildings without a
    // record, the next one records without a building.
    for (const auto& entry : data.building) {
        if (!init.buildings.contains(entry.key)) {
            check.report({"BUILDING_INIT", entry.key, ""}, "missing-row",
                         "every building needs its preset record");
        }
    }
    for (const auto& [key, building] : init.buildings) {
        check.need(Target::Building, key, {"BUILDING_INIT", key, ""});
        if (building.size)
            check.atLeast(static_cast<double>(*building.size), 0, {"BUILDING_INIT", key, "size"});
    }
    for (std::string_view key : ruleKeys::states()) {
        if (!init.states.contains(key))
            check.report({"PLAYER_STATE_INIT", key, ""}, "missing-row", "every state needs its start");
    }
    for (const auto& [key, state] : init.states) {
        if (!data.isStateKey(key))
            check.report({"PLAYER_STATE_INIT", key, ""}, "state-key", "is not a state");
        // The upper bound is the state's own max, or 100 where none is given: an amount of 120
        // without a max is out of range. The state "temp" is exempt from these bounds.
        if (key != "temp")
            check.range(state.amount, 0, state.max.value_or(100), {"PLAYER_STATE_INIT", key, "amount"});
    }
    check.atLeast(init.robber.lastDate, 0, {"ROBBER_INIT", "", "lastDate"});
    check.needItems(init.robber.stoled, {"ROBBER_INIT", "", "stoled"});
    check.needItems(init.robber.stoledAll, {"ROBBER_INIT", "", "stoledAll"});
    for (std::size_t i = 0; i < init.trades.size(); ++i) {
        const TradeOfferPreset& offer = init.trades[i];
        // Offers have no key, so a finding names them by position, counted from 1: index 0 becomes
        // "#1".
        std::string row = std::string("#").append(std::to_string(i + 1));
        check.need(Target::Trade, offer.trade, {"TRADE_INIT", row, "trade"});
        // An offer naming an unknown trade gives null here and is left to need() above. The test
        // concerns only traders that exist and carry a type.
        if (const TradeRow* trade = data.trade.find(offer.trade); trade && trade->type) {
            check.report({"TRADE_INIT", row, "trade"}, "range",
                         "the market offers only traders without a type");
        }
        check.positive(static_cast<double>(offer.max), {"TRADE_INIT", row, "max"});
        check.atLeast(offer.time, 0, {"TRADE_INIT", row, "time"});
    }
}

}  // namespace

void checkBuildings(Checker& check) {
    checkBuildingRows(check);
    checkUpgradeChains(check);
    checkPresets(check);
}

}  // namespace staticData
