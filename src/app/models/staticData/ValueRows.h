#pragma once
// The VALUE table: grouped texts and tuning values of the rules, one typed
// member per group. A group the file lacks is absent from `groups` and its
// members stay empty; the validator reports it.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/RowReader.h"
#include "app/models/staticData/Table.h"
#include "app/util/LangText.h"

namespace staticData {

// A colour as red, green, blue (0 to 255).
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// One part of the day (TIME group): evening, night or morning.
struct DayPart {
    std::optional<double> from;
    std::optional<double> to;
    std::optional<lang::LangText> name;
    std::optional<double> rateInMap;
    std::optional<double> rateInCity;
    std::optional<double> runawayBuff;
    std::optional<Rgb> hourColor;
    bool showNPC = false;
    std::optional<Rgb> mapColor;
    std::optional<std::string> pic;
    std::optional<lang::LangText> desc;
    std::optional<lang::LangText> desc1;
    std::optional<lang::LangText> desc2;
};

// One dungeon room kind's texts (DUNGEON_ROOM group).
struct DungeonRoomText {
    std::optional<lang::LangText> desc;
    std::optional<lang::LangText> action;
    std::optional<lang::LangText> desc2;  // battle
    std::optional<RequireList> get;       // trap: loot -> weight
    std::optional<lang::LangText> trap;   // trap: the injury line
};

// PLAYER group.
struct PlayerValues {
    std::optional<RequireList> collectRequire;
    std::optional<double> collectTimeNeed;
    std::optional<double> hpDecByPs;
    std::optional<double> sanDecPerHour;
};

// STOLE group: the thief.
struct StoleValues {
    std::optional<double> stole;
    std::optional<double> day;
    std::optional<double> chance;
    std::optional<double> hpinc;
    std::optional<double> dmginc;
};

// SLEEP_VIEW_REQUIRE group: the fire by the bed.
struct SleepViewValues {
    std::optional<std::string> science;
    std::optional<RequireList> require;
    std::optional<RequireList> canGet;
    std::optional<double> propsTemp;
};

// TRADEINFO group: the barter dialog's info line.
struct TradeInfoTexts {
    std::optional<lang::LangText> empty;
    std::optional<lang::LangText> notEnough;
    std::optional<lang::LangText> enough;
    std::optional<lang::LangText> more;
};

// TOILETVIEW_INFO group.
struct ToiletViewTexts {
    std::optional<lang::LangText> btnShit;
    std::optional<lang::LangText> btnShower;
    std::optional<lang::LangText> cooldown;
};

// SHOP group.
struct ShopTexts {
    std::optional<lang::LangText> formatGetProducts;
    std::optional<lang::LangText> getReward;
    std::optional<lang::LangText> readyAds;
};

// The whole VALUE table.
struct ValueTable {
    std::set<std::string, std::less<>> groups;    // the groups the file holds
    Table<double> notice;                         // NOTICE: milestone -> template id
    std::optional<lang::LangTextList> firstName;  // LANGNAME
    std::optional<lang::LangTextList> lastName;
    Table<DayPart> time;                  // TIME
    std::vector<double> wellGetPerLevel;  // SCIENCE: by well level 1 to 7
    std::vector<double> mapupPerLevel;    // SCIENCE: by route level 0 to 3
    Table<lang::LangText> season;         // season: spring .. winter, spring1 .. winter1
    PlayerValues player;                  // PLAYER
    StoleValues stole;                    // STOLE
    std::optional<double> fightTimeNeed;  // FIGHT
    Table<lang::LangText> fightText;      // FIGHT: the fight lines
    Table<lang::LangText> message;        // MESSAGE
    Table<lang::LangText> waitKey;        // WAIT_KEY
    Table<lang::LangText> deathReason;    // DEADTH_REASON
    Table<DungeonRoomText> dungeonRoom;   // DUNGEON_ROOM
    std::optional<lang::LangText> dungeonInit;
    std::optional<double> cookTimeNeed;                // COOK_REQUIRE
    SleepViewValues sleepView;                         // SLEEP_VIEW_REQUIRE
    TradeInfoTexts tradeInfo;                          // TRADEINFO
    ToiletViewTexts toiletView;                        // TOILETVIEW_INFO
    std::optional<lang::LangText> wellInWinter;        // WELL_INFO
    std::optional<lang::LangTextList> resourceAmount;  // RESOURCE_AMOUNT: seven labels
    std::optional<lang::LangTextList> resourceCircle;  // RESOURCE_CIRCLE: eight labels
    ShopTexts shop;                                    // SHOP
};

// Reads the VALUE file's record of groups.
ValueTable parseValueTable(const Json& value, const Place& at);

}  // namespace staticData
