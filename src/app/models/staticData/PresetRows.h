#pragma once
// The new-game presets of res/data/init/: boxes, buildings, the hero's
// states, the thief and the first market offers. A new game copies them into
// the game save.

#include <optional>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/models/staticData/Table.h"

namespace staticData {

// A stack of a preset box (presets carry no seq).
struct PresetStack {
    std::string key;
    double amount = 1;
};

// One BOX_INIT row.
struct BoxPreset {
    int size = 0;
    std::vector<PresetStack> things;   // ordinary boxes: stacks in slot order
    std::vector<std::string> learned;  // the learned-science box: its set of keys
    std::optional<double> cd;          // toilet and shower cool-down
    bool isDone = false;               // a mark nothing reads
};

// One BUILDING_INIT row; an empty record is a building not yet built.
struct BuildingPreset {
    std::optional<bool> own;
    std::optional<bool> hint;
    bool hasList = false;  // carries an (empty) slot list
    std::optional<int> size;
};

// One PLAYER_STATE_INIT row.
struct StatePreset {
    double amount = 0;
    std::optional<double> max;
};

// ROBBER_INIT.
struct RobberPreset {
    double lastDate = 0;
    RequireList stoled;
    RequireList stoledAll;
    bool robber = false;
};

// One entry of TRADE_INIT, the first day's market.
struct TradeOfferPreset {
    std::string trade;
    int max = 0;
    double time = 0;
};

// All presets of a new game.
struct Presets {
    Table<BoxPreset> boxes;
    Table<BuildingPreset> buildings;
    Table<StatePreset> states;
    RobberPreset robber;
    std::vector<TradeOfferPreset> trades;
};

// Reads one preset record; wrong kinds and unknown columns are reported through the reader.
// BOX_INIT `things` is a list of stacks, or for the learned-science box a set {key: 1}.
BoxPreset parseBoxPreset(RowReader& in);
BuildingPreset parseBuildingPreset(RowReader& in);
StatePreset parseStatePreset(RowReader& in);
RobberPreset parseRobberPreset(RowReader& in);
TradeOfferPreset parseTradeOfferPreset(RowReader& in);

}  // namespace staticData
