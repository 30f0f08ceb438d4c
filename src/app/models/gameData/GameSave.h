#pragma once
// The game save: every field of the running game that must survive quitting
// the app, as typed records. The rules of mdl change it in place; its JSON
// text (SaveJson.h) keeps these field names, because that text is the format
// stored on the device.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/util/LangText.h"
#include "engine/storage/Json.h"

namespace mdl {

using staticData::RequireList;
// A set of keys, written as a map key -> true.
using KeySet = std::set<std::string, std::less<>>;

// The game clock (`system.time`); diary entries keep a copy.
struct GameTime {
    int day = 1;      // counts from 1
    double hour = 6;  // 0 <= hour < 24 after every clock step
    std::string season = "autumn";

    bool operator==(const GameTime&) const = default;
};

// One player state; its maximum is `max` when set, else 100.
struct StateValue {
    double amount = 0;
    std::optional<double> max;

    bool operator==(const StateValue&) const = default;
};

// `player`: the states by state key and the world map's one-time warning mark.
struct PlayerRecord {
    std::map<std::string, StateValue, std::less<>> states;
    bool isReadWarning = false;

    bool operator==(const PlayerRecord&) const = default;
};

// One slot's content: `amount` items of `key`; `durable` is the wear so far (absent: new).
struct ItemStack {
    std::string key;
    double amount = 1;
    std::optional<int64_t> seq;  // unique in the game; the presets' stacks carry none
    std::optional<double> durable;

    bool operator==(const ItemStack&) const = default;
};

// An item container. Slots are positions in `things`, counted from 1.
struct ItemBox {
    int size = 0;                   // most stacks the box may hold (callers test first)
    std::vector<ItemStack> things;  // removing a stack closes the gap
    KeySet learned;                 // the learned-science box only: its set of keys
    std::optional<double> cd;       // toilet and shower: hours until usable again
    bool isDone = false;            // a preset mark nothing reads

    bool operator==(const ItemBox&) const = default;
};

// The copy of a CROP, ALCO or TRAP row a production slot keeps with it.
struct SlotData {
    std::optional<double> timeNeed;
    std::optional<double> timeMax;
    RequireList require;
    std::optional<std::string> itemGet;  // crops and brews: the product
    std::optional<double> itemAmount;
    RequireList catches;  // traps: `itemGet`, catch -> weight
    std::optional<double> chance;
    std::optional<std::string> science;
    std::optional<lang::LangText> desc;

    bool operator==(const SlotData&) const = default;
};

// One farm, wine-barrel or trap slot.
struct ProductSlot {
    std::string key;
    SlotData data;
    std::string type;            // "crop", "alco" or "trap"
    std::optional<double> time;  // hours grown (crops and brews)
    std::optional<int64_t> seq;
    bool over = false;  // ready to collect
    std::optional<std::string> getKey;
    std::optional<double> getValue;

    bool operator==(const ProductSlot&) const = default;
};

// Production slots by slot number 1..size; an empty slot has no entry.
using SlotList = std::map<int, ProductSlot>;

// One building.
struct BuildingState {
    std::optional<bool> own;
    std::optional<SlotList> list;  // farm, alco and trap
    std::optional<int> size;       // farm, alco and trap: number of slots
    std::optional<bool> hint;      // set on the trap when it catches a thief
    std::optional<bool> hide;      // build: every building owned

    bool operator==(const BuildingState&) const = default;
};

// Whole units left to gather or meet, and the fraction grown but not yet whole.
struct ResourcePool {
    double amount = 0;
    double count = 0;

    bool operator==(const ResourcePool&) const = default;
};

using Pools = std::map<std::string, ResourcePool, std::less<>>;

// One place of the world map.
struct PlaceState {
    bool visited = false;
    std::optional<bool> created;        // its point appeared on the world map
    std::optional<Pools> mst;           // monsters met there
    std::optional<RequireList> things;  // the scavenging stock
    std::optional<Pools> resource;      // gathering spots

    bool operator==(const PlaceState&) const = default;
};

// `place`: the places, where the player is and which main view shows.
struct PlaceRecord {
    std::map<std::string, PlaceState, std::less<>> places;
    std::string curCity;  // place key, "dunguen" inside the dungeon
    std::string curPos;   // "home", "branch" (world map) or "dungeon"

    bool operator==(const PlaceRecord&) const = default;
};

// The thief.
struct RobberState {
    double lastDate = 50;   // the last day a thief came
    RequireList stoled;     // stolen since the player was last at home
    RequireList stoledAll;  // stolen in this game
    bool waiting = false;   // `robber`: "_robber" while a thief waits at home, else false

    bool operator==(const RobberState&) const = default;
};

// One event's progress.
struct EventProgress {
    bool visited = false;
    std::optional<int64_t> order;  // visit number given when first opened
    std::optional<int64_t> count;  // completions
    std::optional<bool> killingRobber;

    bool operator==(const EventProgress&) const = default;
};

// `event`: quest progress.
struct EventRecord {
    KeySet things;  // completed events
    std::map<std::string, EventProgress, std::less<>> value;
    std::optional<int64_t> order;  // the next visit number; absent means 1

    bool operator==(const EventRecord&) const = default;
};

// `achievement`: claims of this game. Saves from before the lasting progress moved to the
// settings save may still carry it (`things`, `value`) until it is taken over there.
struct AchievementClaims {
    KeySet click;
    std::optional<engine::json::Json> things;
    std::optional<engine::json::Json> value;

    bool operator==(const AchievementClaims&) const = default;
};

// `dungeon`.
struct DungeonProgress {
    int stairCount = 1;
    int roomCount = 1;
    int deepest = 1;
    std::map<int, double> stairData;  // floor -> exploration degree

    bool operator==(const DungeonProgress&) const = default;
};

// `camp`.
struct CampState {
    std::optional<std::string> choice;  // "ice" or "fire"
    bool picked = false;

    bool operator==(const CampState&) const = default;
};

// One market offer of the day.
struct TradeOffer {
    std::string trade;
    double max = 0;  // units left; may be fractional
    std::optional<double> time;

    bool operator==(const TradeOffer&) const = default;
};

// A diary argument: a text in three languages, a plain text or a number.
using MemoryArg = std::variant<lang::LangText, std::string, double>;

// One diary entry: its MEMORY key, the clock when it was recorded and its arguments.
struct MemoryEntry {
    std::string key;
    GameTime time;
    std::vector<MemoryArg> args;

    bool operator==(const MemoryEntry&) const = default;
};

// `fight`: the weapon chosen last.
struct FightChoice {
    std::optional<int64_t> curWeaponSeq;  // -1 for bare hands
    std::optional<std::string> curWeapon;

    bool operator==(const FightChoice&) const = default;
};

// `remind`: badge marks of what the player has already seen.
struct RemindMarks {
    std::optional<bool> upgradePlace;
    KeySet make;
    KeySet magic;
    KeySet alchemy;
    KeySet science;

    bool operator==(const RemindMarks&) const = default;
};

// The whole game save.
struct GameSave {
    GameTime time;  // `system.time`
    PlayerRecord player;
    std::map<std::string, BuildingState, std::less<>> building;
    std::map<std::string, ItemBox, std::less<>> box;
    RobberState robber;
    EventRecord event;
    AchievementClaims achievement;
    PlaceRecord place;
    double checkTimes = -1;  // `evaluate.checkTimes`
    DungeonProgress dungeon;
    std::vector<TradeOffer> trade;
    CampState camp;
    std::optional<int64_t> seqItem;  // `seq.item`: the last sequence number given out
    std::vector<MemoryEntry> memory;
    std::map<std::string, int, std::less<>> cook;  // dish -> 0 listed, 1 cooked
    FightChoice fight;
    RemindMarks remind;
    std::vector<std::string> statistics;
    std::map<std::string, std::string, std::less<>> equip;
    std::map<std::string, int, std::less<>> skill;
    KeySet debugRequire;  // `debug.require`
    std::optional<std::string> playerName;
    bool isDead = false;
    std::optional<std::string> profession;
    std::optional<bool> finishGame;
    std::optional<std::string> playerid;
    std::optional<int> guideNo;
    std::optional<bool> shared;
    // Top-level fields this version of the game does not know, as their JSON text: written back as
    // read, so a load and a save of a save from elsewhere drop nothing.
    std::map<std::string, std::string, std::less<>> unknownFields;

    bool operator==(const GameSave&) const = default;
};

}  // namespace mdl
