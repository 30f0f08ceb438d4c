#pragma once
// Rows of the world: PLACE (places with their gathering spots, stock and
// monsters), the travel links between places, and TRADE (the traders).

#include <optional>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/models/staticData/Table.h"
#include "app/util/LangText.h"

namespace staticData {

// The conditions under which a place, a spot or a monster entry is open.
struct Availability {
    std::optional<std::string> science;
    std::optional<std::string> requireEvent;
    std::optional<std::string> requireQuest;
    std::optional<std::string> building;
    bool hasSeason = false;  // a row with a `season` field is never open
};

// Seconds before a sound plays: fixed (min == max) or a whole-number range.
struct SoundDelay {
    double min = 0;
    double max = 0;
};

// A sound to play, in the form the audio service takes.
struct SoundInfo {
    std::string name;
    SoundDelay delay;
    int loop = -1;  // 0 for ever, n > 0 n times, else once
    SoundDelay loopdelay;
};

// One gathering spot of a place.
struct Spot {
    std::string key;
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> action;
    RequireList things;   // yield of one action
    RequireList require;  // cost of one action
    std::optional<double> timeNeed;
    std::optional<int> initAmount;
    std::optional<double> circle;  // daily regrowth
    Availability available;
};

// A monster met at a place: draw weight and conditions.
struct MonsterEntry {
    std::optional<double> balancedAmount;
    bool rare = false;
    Availability available;
};

// One PLACE row.
struct PlaceRow {
    std::optional<lang::LangText> name;
    std::optional<lang::LangText> desc;
    std::optional<Point> position;
    std::optional<std::string> icon;
    Availability available;
    std::optional<double> temp;
    std::vector<std::string> event;  // people met here
    std::vector<Spot> resource;
    RequireList things;  // scavenging stock
    std::optional<RequireList> pickRequire;
    std::optional<lang::LangText> pickDesc;
    std::optional<lang::LangText> titleName;
    std::vector<Amount> thingsDesc;  // sample goods
    Table<MonsterEntry> mst;
    std::optional<Table<MonsterEntry>> nightMst;
    std::optional<std::string> entry;  // "dungeon"
    std::optional<SoundInfo> sound;
};

// A travel link; it can be travelled both ways.
struct PlaceLink {
    std::string a;
    std::string b;
    double time = 0;  // hours
};

// One TRADE row.
struct TradeRow {
    std::optional<lang::LangText> name;
    std::optional<std::string> give;
    std::optional<int> max;
    std::optional<std::string> type;    // absent (market), "dungeon" or "upgrade"
    std::optional<std::string> season;  // carried, read by no rule
    std::optional<double> day;
    std::optional<double> time;
};

// Reads one row of the table; wrong kinds and unknown columns are reported through the reader.
PlaceRow parsePlaceRow(RowReader& in);
// One entry of the link list; reported and nothing when malformed.
std::optional<PlaceLink> parsePlaceLink(RowReader& in);
// Reads one TRADE row.
TradeRow parseTradeRow(RowReader& in);

}  // namespace staticData
