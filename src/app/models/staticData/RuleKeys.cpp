/*
 * Holds fixed lists of keys in constant arrays and gives each list out through a function of its
 * own. The arrays sit in an unnamed namespace, so other source files reach them only through those
 * functions, which do nothing but convert the array to the return type. Upgrade kinds pair a name
 * with its level keys, and memory and notices pair a key with a number; the other lists hold plain
 * keys. The lists overlap: "magic" is a skill, a prefix, a weapon type, a wait key and an
 * interface text, and changing one list leaves the others as they were.
 */
#include "app/models/staticData/RuleKeys.h"

#include <array>

namespace staticData::ruleKeys {

namespace {

using std::string_view_literals::operator""sv;

// The sv suffix makes each element a std::string_view, and std::array deduces that type and the
// length, so a new key needs no count changed. Some upgrade families show only a few of their
// levels here: wellDig_0 and wellDig_6 are the first and last of kWellDig, while cooker_0 stands
// without cooker_5.
constexpr std::array kItems = {
    "noWeapon"sv,     "stick"sv,         "water"sv,     "shit"sv,         "fertilizer"sv,  "torch"sv,
    "durabletorch"sv, "bonestorch"sv,    "keeltorch"sv, "scroll"sv,       "dungeonKey"sv,  "dungeonRope"sv,
    "knifeStaff"sv,   "flyKnife"sv,      "fireStaff"sv, "AdReward"sv,     "gold"sv,        "gem"sv,
    "crystal"sv,      "hotWater"sv,      "humanMeat"sv, "marshGasTank"sv, "showerPlace"sv, "toiletPlace"sv,
    "upgradePlace"sv, "heatedBed"sv,     "beacon"sv,    "beacon_2"sv,     "beaconMax_1"sv, "beaconMax_2"sv,
    "beaconMax_3"sv,  "beaconMax_4"sv,   "wellDig_0"sv, "bigBoxSize_0"sv, "cooker_0"sv,    "bed_0"sv,
    "bed_4"sv,        "bigBoxSize_20"sv, "wellDig_6"sv,
};

// "?" is an entry like the rest, so code that walks the list meets it too.
constexpr std::array kGoodsTypes = {
    "art"sv,   "bullet"sv, "met"sv,     "food"sv,   "weapon"sv,   "cooked"sv,      "quest"sv,     "?"sv,
    "equip"sv, "tool"sv,   "special"sv, "poizon"sv, "shopitem"sv, "shopscience"sv, "shareitem"sv, "aditem"sv,
};

// Level keys of one family, lowest suffix first. Index and suffix differ by one: makeSpeed_1 is at
// index 0 and makeSpeed_5 at index 4.
constexpr std::array kMakeSpeed = {"makeSpeed_1"sv, "makeSpeed_2"sv, "makeSpeed_3"sv, "makeSpeed_4"sv,
                                   "makeSpeed_5"sv};
// Four levels where makeSpeed has five. Families differ in length, so a loop has to take its bound
// from the list at hand.
constexpr std::array kCollectDec = {"collectDec_1"sv, "collectDec_2"sv, "collectDec_3"sv, "collectDec_4"sv};
constexpr std::array kDurableUpdate = {"durableUpdate_1"sv, "durableUpdate_2"sv, "durableUpdate_3"sv};
// A family apart from kDurableUpdate, though both have levels 1 to 3; each is a kind of its own in
// kUpgradeKinds.
constexpr std::array kMagicDurableUpdate = {"magicDurableUpdate_1"sv, "magicDurableUpdate_2"sv,
                                            "magicDurableUpdate_3"sv};
constexpr std::array kTrapChance = {"trapChance_1"sv, "trapChance_2"sv, "trapChance_3"sv};
constexpr std::array kTrapGet = {"trapGet_1"sv, "trapGet_2"sv, "trapGet_3"sv};
constexpr std::array kFarmSize = {"farmSize_1"sv, "farmSize_2"sv, "farmSize_3"sv,
                                  "farmSize_4"sv, "farmSize_5"sv, "farmSize_6"sv};
constexpr std::array kTrapSize = {"trapSize_1"sv, "trapSize_2"sv};
constexpr std::array kAlcoSize = {"alcoSize_1"sv, "alcoSize_2"sv, "alcoSize_3"sv,
                                  "alcoSize_4"sv, "alcoSize_5"sv, "alcoSize_6"sv};
// A family with a single level still gets an array, since an UpgradeKind is built from a name and
// a list.
constexpr std::array kBagSize = {"bagSize_1"sv};
constexpr std::array kMapup = {"mapup_1"sv, "mapup_2"sv, "mapup_3"sv};
// Starts at suffix 0, unlike the families above, so index and suffix agree: wellDig_3 is at index
// 3. The seven keys run from 0 to 6.
constexpr std::array kWellDig = {"wellDig_0"sv, "wellDig_1"sv, "wellDig_2"sv, "wellDig_3"sv,
                                 "wellDig_4"sv, "wellDig_5"sv, "wellDig_6"sv};
// Starts at 0 as well: six keys, with cooker_5 at index 5.
constexpr std::array kCooker = {"cooker_0"sv, "cooker_1"sv, "cooker_2"sv,
                                "cooker_3"sv, "cooker_4"sv, "cooker_5"sv};
// Suffixes start at 1 again, so lock_1 is at index 0.
constexpr std::array kLock = {"lock_1"sv, "lock_2"sv, "lock_3"sv};

// Pairs each kind with its level keys. The name cannot be worked out from the keys: farmSizeBonus
// has farmSize_1 to farmSize_6, wellBonus has wellDig_0 to wellDig_6 and lockUpdate has lock_1 to
// lock_3. A new level goes into the array of its family alone; a new family also needs an entry
// here, or callers of upgradeKinds() do not see it.
const std::array kUpgradeKinds = {
    UpgradeKind{"makeSpeed", kMakeSpeed},
    UpgradeKind{"collectDec", kCollectDec},
    UpgradeKind{"durableUpdate", kDurableUpdate},
    UpgradeKind{"magicDurableUpdate", kMagicDurableUpdate},
    UpgradeKind{"trapChance", kTrapChance},
    UpgradeKind{"trapGet", kTrapGet},
    UpgradeKind{"farmSizeBonus", kFarmSize},
    UpgradeKind{"trapSizeBonus", kTrapSize},
    UpgradeKind{"alcoSizeBonus", kAlcoSize},
    UpgradeKind{"bagSizeBonus", kBagSize},
    UpgradeKind{"mapup", kMapup},
    UpgradeKind{"wellBonus", kWellDig},
    UpgradeKind{"cookerUpdate", kCooker},
    UpgradeKind{"lockUpdate", kLock},
};

// The six states without "day" and "night", which only kStateRows has.
constexpr std::array kStates = {"ps"sv, "full"sv, "san"sv, "temp"sv, "hp"sv, "moist"sv};
// Repeats kStates in the same order and adds two keys. The lists are written out separately, so a
// state added to one does not show up in the other by itself.
constexpr std::array kStateRows = {"ps"sv, "full"sv,  "san"sv, "temp"sv,
                                   "hp"sv, "moist"sv, "day"sv, "night"sv};
// Ordered from the hottest band to the coldest, with "nice" in the middle, fourth of seven.
// Inserting a band elsewhere than at its place would break that order.
constexpr std::array kTempBands = {"veryHot"sv, "hot"sv,  "warm"sv,    "nice"sv,
                                   "cool"sv,    "cold"sv, "veryCold"sv};
constexpr std::array kProfessions = {"beginner"sv, "hunter"sv, "survivor"sv, "foodie"sv,
                                     "coward"sv,   "brave"sv,  "traveller"sv};
// Not the same set as kBoxes: farm, toilet and trap, for example, are buildings without a box key
// of that name.
constexpr std::array kBuildings = {"sleepPlace"sv,   "makeTable"sv,  "bigBox"sv,       "farm"sv, "cooker"sv,
                                   "toilet"sv,       "trap"sv,       "alchemyTable"sv, "alco"sv, "well"sv,
                                   "scienceTable"sv, "magicTable"sv, "build"sv};
// cookerUpdate is the one key here that is also the name of an upgrade kind, where it stands for
// the family cooker_0 to cooker_5. The other chains share no name with kUpgradeKinds.
constexpr std::array kUpgradeChains = {"toiletUpdate"sv, "wellUpdate"sv,   "showerUpdate"sv,
                                       "cookerUpdate"sv, "bigBoxUpdate"sv, "sleepPlaceUpdate"sv};
// Mixes keys of kBuildings (cooker, well) and of kUpgradeChains with keys found in neither, such
// as bag. Five of the six chains are here; the shower appears as "shower", not as "showerUpdate".
constexpr std::array kBoxes = {
    "toiletUpdate"sv,  "sleepPlaceUpdate"sv, "cooked"sv,       "cooker"sv,       "register"sv,
    "well"sv,          "marshGasTankGet"sv,  "bigBox"sv,       "shower"sv,       "bag"sv,
    "bigBoxUpdate"sv,  "makeTable"sv,        "shit"sv,         "scienceTable"sv, "alchemyTable"sv,
    "marshGasTank"sv,  "wellUpdate"sv,       "cookerUpdate"sv, "magicTable"sv,   "dungeon_register"sv,
    "rewardBox_buy"sv, "rewardBox_send"sv,
};

// Sorted by letter without regard to case, which is why "Patriarchs" stands between "mithrilSmith"
// and "plant". Numbered variants start at 2: plain "witch" comes first, then witch_2 to witch_4,
// and there is no witch_1. Code that builds these keys from a number has to treat the first one
// apart.
constexpr std::array kMonsters = {
    "_robber"sv,         "abyssLord"sv,       "bat"sv,           "bigSpider"sv,
    "blackMist"sv,       "butterFly"sv,       "crow"sv,          "crowcrow"sv,
    "darkBat"sv,         "darkSoul"sv,        "dragonKing"sv,    "dust"sv,
    "fireDragon"sv,      "fireLord"sv,        "fireSnake"sv,     "fishman"sv,
    "griffin"sv,         "group"sv,           "iceDragon"sv,     "iceMaster"sv,
    "lordSkeleton"sv,    "machine"sv,         "magicFrog"sv,     "magicPlant"sv,
    "magicSkeleton"sv,   "metalBat"sv,        "mithril"sv,       "mithrilSmith"sv,
    "Patriarchs"sv,      "plant"sv,           "punchSkeleton"sv, "queenSkeleton"sv,
    "robberHead"sv,      "shootSnake"sv,      "singleEye"sv,     "skeleton"sv,
    "skeletonShooter"sv, "skyLord"sv,         "snake"sv,         "springSprite"sv,
    "superMan"sv,        "thief"sv,           "uang"sv,          "vampire"sv,
    "vampireGirl"sv,     "warriorSkeleton"sv, "waterLord"sv,     "whiteMist"sv,
    "witch"sv,           "witch_2"sv,         "witch_3"sv,       "witch_4"sv,
    "woodMan"sv,         "woodMan_2"sv,       "woodMan_3"sv,
};

// These are whole keys, not prefixes: "tramp", "tramp_1" and "tramp_11" are three entries, and a
// match on the beginning of a key would confuse them.
constexpr std::array kEvents = {"thief_2"sv, "graveEvent"sv, "iceTownEvent"sv, "fireTownEvent"sv,
                                "tramp"sv,   "tramp_1"sv,    "tramp_11"sv,     "tramp_2"sv,
                                "tramp_3"sv, "map_1"sv,      "giveScroll"sv,   "trade"sv};

constexpr std::array kAchievements = {
    "dead1"sv,    "dead2"sv,      "dead3"sv,  "bedmax"sv,    "bigBoxmax"sv,  "wellmax"sv, "heatedBedmax"sv,
    "year1"sv,    "temp1"sv,      "temp2"sv,  "thingsall"sv, "journey"sv,    "leave1"sv,  "help4"sv,
    "placeall"sv, "scienceall"sv, "food50"sv, "run100"sv,    "kill_thief"sv,
};

// Contains the three keys of kWeaponTypes, in the same order, among six others.
constexpr std::array kSkills = {"blood"sv, "absorb"sv, "melee"sv, "shoot"sv, "magic"sv,
                                "agile"sv, "def"sv,    "farm"sv,  "alco"sv};
// magic, agile and def are skill keys too; upper, atk and fat are not. A bare key therefore does
// not tell which list it came from.
constexpr std::array kPrefixes = {"upper"sv, "magic"sv, "agile"sv, "atk"sv, "fat"sv, "def"sv};

// The six keys of kStates, the four plain season names and the three weapon types occur here
// again, so a key added to one of those lists gets no entry here by itself. Entries of the last
// group are looked up by keys put together at run time: searching the code for the literal may
// find no use, which does not prove that the entry can go.
constexpr std::array kUiTexts = {
    // Given with their values.
    "continue"sv,
    "newGame"sv,
    "san"sv,
    "ps"sv,
    "full"sv,
    "moist"sv,
    "temp"sv,
    "hp"sv,
    "name"sv,
    "need"sv,
    "time"sv,
    "take"sv,
    "give"sv,
    "wear"sv,
    "remove"sv,
    "use"sv,
    "build"sv,
    "consume"sv,
    "lvup"sv,
    "num"sv,
    "cook"sv,
    "add"sv,
    "product"sv,
    "die"sv,
    "death"sv,
    "loadrecord"sv,
    "restart"sv,
    "attack"sv,
    "me"sv,
    "run"sv,
    "weapon"sv,
    "success"sv,
    "atk"sv,
    "title1"sv,
    "title2"sv,
    "revive"sv,
    // Game data and rules.
    "durable"sv,
    "itemattack"sv,
    "none"sv,
    "position"sv,
    "range"sv,
    "unlockChar2"sv,
    "dayDesc"sv,
    "hourDesc"sv,
    "next"sv,
    "yes"sv,
    // Main screen.
    "achievement"sv,
    "memory"sv,
    "package"sv,
    "statueName"sv,
    "tempreture"sv,
    // Cover and game flow.
    "cancel"sv,
    "choose_go"sv,
    "choose_longly"sv,
    "continueAnimation"sv,
    "continuegame_cur"sv,
    "continuegame_home"sv,
    "endstory1"sv,
    "endstory2"sv,
    "endstory3"sv,
    "endstory4"sv,
    "endstory5"sv,
    "endstory6"sv,
    "endstory7"sv,
    "endstory8"sv,
    "id"sv,
    "input"sv,
    "newgame_desc"sv,
    "newuser"sv,
    "ok"sv,
    "random"sv,
    "shopbuy"sv,
    "unlock"sv,
    // Inventory, equipment and trade.
    "action"sv,
    "bait"sv,
    "deal"sv,
    "deleteitem_desc"sv,
    "drop"sv,
    "dropitem_desc"sv,
    "effect"sv,
    "get"sv,
    "getAchievement"sv,
    "itemtype"sv,
    "lv"sv,
    "noequip"sv,
    "pushitem"sv,
    "shopsend"sv,
    "trade_desc"sv,
    // Home, production, living.
    "tip"sv,
    "nocook"sv,
    "bedlv"sv,
    "bedwood"sv,
    "deep"sv,
    "extend"sv,
    "getwater"sv,
    "manure"sv,
    "probability"sv,
    "sleep"sv,
    "story1"sv,
    "story2"sv,
    "story3"sv,
    "story4"sv,
    "story5"sv,
    "story6"sv,
    "story7"sv,
    "story8"sv,
    "timedesc"sv,
    "waketime"sv,
    "warning"sv,
    "water"sv,
    "yield"sv,
    // World map, places, dungeons and fights.
    "accept"sv,
    "battleGet"sv,
    "collect"sv,
    "collectget"sv,
    "Desc1"sv,
    "Desc2"sv,
    "down"sv,
    "dungeon"sv,
    "fight"sv,
    "floor"sv,
    "go"sv,
    "gohome"sv,
    "grow"sv,
    "hide"sv,
    "jump"sv,
    "jump_desc"sv,
    "mainGet"sv,
    "market"sv,
    "record"sv,
    "resource"sv,
    "robbers"sv,
    "room"sv,
    "search"sv,
    "sharetext"sv,
    "sneak"sv,
    "spendtime"sv,
    "talk"sv,
    "tasksign"sv,
    "total"sv,
    "win"sv,
    // Quests and journal.
    "goto"sv,
    "join"sv,
    "kill"sv,
    "leave"sv,
    "noquest"sv,
    "wupagive"sv,
    // Achievements, ranking and settings.
    "AchiveGet"sv,
    "complete"sv,
    "completeTime"sv,
    "cover"sv,
    "language"sv,
    "rank"sv,
    "ranking"sv,
    "reward"sv,
    "setting"sv,
    "share"sv,
    "sound"sv,
    // Families looked up by a computed key.
    "spring"sv,
    "summer"sv,
    "autumn"sv,
    "winter"sv,
    "head"sv,
    "neck"sv,
    "body"sv,
    "hand"sv,
    "foot"sv,
    "melee"sv,
    "shoot"sv,
    "magic"sv,
    "cn"sv,
    "en"sv,
    "tn"sv,
    "choose_desc"sv,
    "continuegame_desc"sv,
    "cover_desc"sv,
    "down_desc"sv,
    "dungeon_desc"sv,
    "exit_desc"sv,
    "exit_away_desc"sv,
    "exit_nosave_desc"sv,
    "newgame_lost_desc"sv,
    "store_title"sv,
    "store_nofolder"sv,
    "store_running"sv,
    "store_damaged"sv,
    "store_locked"sv,
    "store_readonly"sv,
    "store_full"sv,
    "store_unavailable"sv,
    "store_retry"sv,
    "store_quit"sv,
    "load_title"sv,
    "load_unreadable"sv,
    "load_newer"sv,
    "load_keep"sv,
    "load_newgame"sv,
    "gohome_desc"sv,
    "net_desc"sv,
    "reborn_desc"sv,
    "update_desc"sv,
};

// Does not include regulation_table, which is only in kUiLineLists. A caller that wants both sorts
// of list has to ask for both.
constexpr std::array kUiLists = {"equip_table"sv,   "cook_table"sv, "magic_table"sv,  "make_table"sv,
                                 "science_table"sv, "time_table"sv, "memory_table"sv, "success_table"sv};
// Lists of lines shown one under another, not tab captions: no tab icon is asked of them.
constexpr std::array kUiLineLists = {"regulation_table"sv};
// A subset of kUiLists, repeated by hand: equip_table, time_table and memory_table are left out.
// Nothing merges the two, so a new tab list has to be entered in both to keep this a subset.
constexpr std::array kUiTabLists = {"cook_table"sv, "magic_table"sv, "make_table"sv, "science_table"sv,
                                    "success_table"sv};

// The number belongs to the key and cannot be told from its name or position: trapGet has 1, while
// wellGet has 0. The numbers lie between 0 and 2 and repeat, so they do not identify an entry.
// toiletUpdate stands beside buildingUpdate as a key of its own and is the only key of
// kUpgradeChains in this list.
constexpr std::array kMemory = {
    KeyNumber{"newgame", 0},
    KeyNumber{"build", 1},
    KeyNumber{"buildingUpdate", 2},
    KeyNumber{"toiletUpdate", 2},
    KeyNumber{"science", 1},
    KeyNumber{"make", 2},
    KeyNumber{"alchemy", 2},
    KeyNumber{"trap", 0},
    KeyNumber{"trapGet", 1},
    KeyNumber{"crop", 1},
    KeyNumber{"cropGet", 1},
    KeyNumber{"alco", 1},
    KeyNumber{"alcoGet", 1},
    KeyNumber{"cook", 1},
    KeyNumber{"shit", 0},
    KeyNumber{"shitGet", 0},
    KeyNumber{"shower", 0},
    KeyNumber{"wellGet", 0},
    KeyNumber{"marshGasTankGet", 0},
    KeyNumber{"sleep", 1},
    KeyNumber{"resource", 1},
    KeyNumber{"eat", 1},
    KeyNumber{"drink", 1},
    KeyNumber{"use", 1},
    KeyNumber{"wear", 1},
    KeyNumber{"durable", 1},
    KeyNumber{"robber", 0},
    KeyNumber{"dead", 0},
    KeyNumber{"resurrect", 0},
    KeyNumber{"tofight", 1},
    KeyNumber{"win", 0},
    KeyNumber{"defeat", 0},
    KeyNumber{"runaway", 0},
    KeyNumber{"fightGet", 1},
    KeyNumber{"upgradeSkill", 1},
    KeyNumber{"downStair", 0},
    KeyNumber{"dungeonReward", 1},
    KeyNumber{"talk", 1},
    KeyNumber{"talkGive", 2},
    KeyNumber{"talkGet", 2},
    KeyNumber{"talkLearn", 2},
    KeyNumber{"join", 1},
    KeyNumber{"achieveDone", 1},
};

// The low_ and verylow_ keys come in pairs for hp, full, moist, ps and san. Of the keys in kStates
// only temp has no pair, so a message key built from a state name does not exist for it.
constexpr std::array kMessages = {
    "achievedone"sv,
    "achievementnotenough"sv,
    "bagfull"sv,
    "countfull"sv,
    "fobid"sv,
    "lenname"sv,
    "lock"sv,
    "neednotenough"sv,
    "needtool"sv,
    "newgame"sv,
    "nogoback"sv,
    "norevival"sv,
    "notenough"sv,
    "notshit"sv,
    "notshower"sv,
    "nowood"sv,
    "questnotenough"sv,
    "resourcenotenough"sv,
    "savefail_full"sv,
    "savefail_locked"sv,
    "savefail_readonly"sv,
    "savefail_other"sv,
    "store_still"sv,
    "save"sv,
    "scroll_athome"sv,
    "scroll_fight"sv,
    "shihuangnotenough"sv,
    "tradenotenough"sv,
    "trayempty"sv,
    "low_hp"sv,
    "verylow_hp"sv,
    "low_full"sv,
    "verylow_full"sv,
    "low_moist"sv,
    "verylow_moist"sv,
    "low_ps"sv,
    "verylow_ps"sv,
    "low_san"sv,
    "verylow_san"sv,
};

constexpr std::array kFightTexts = {"you_attack"sv, "you_miss"sv,   "you_attackby"sv, "mst_miss"sv,
                                    "mst_feared"sv, "mst_frozon"sv, "mst_blocked"sv,  "you_recover"sv,
                                    "run_miss"sv,   "no_bullet"sv};
constexpr std::array kDeathReasons = {"frozen"sv, "health"sv, "hunger"sv, "thirsty"sv};
// "trap" is a building key as well and "down" an interface text; here both are room keys.
constexpr std::array kDungeonRooms = {"battle"sv, "reward"sv, "empty"sv,  "home"sv,
                                      "seller"sv, "down"sv,   "useKey"sv, "trap"sv};
constexpr std::array kDayParts = {"evening"sv, "night"sv, "morning"sv};
// Each season has two keys, the plain name and the name with 1 added. The plain four are also in
// kUiTexts, the other four are not.
constexpr std::array kSeasonTexts = {"spring"sv,  "summer"sv,  "autumn"sv,  "winter"sv,
                                     "spring1"sv, "summer1"sv, "autumn1"sv, "winter1"sv};
// Unlike in kMemory the numbers are distinct, and they run from 1 to 9 in list order. They are
// written out, so inserting an entry does not renumber those after it.
constexpr std::array kNotices = {
    KeyNumber{"dungeon", 1},  KeyNumber{"finish", 2},   KeyNumber{"loadgame", 3},
    KeyNumber{"newgame", 4},  KeyNumber{"makeItem", 5}, KeyNumber{"death", 6},
    KeyNumber{"killboss", 7}, KeyNumber{"newplace", 8}, KeyNumber{"getItem", 9},
};
// Five of the six upgrade chains have a wait key under their own name; cookerUpdate does not. The
// dungeon has three separate keys: the plain one, dungeon_goHome and dungeon_trap.
constexpr std::array kWaitKeys = {
    "build"sv,          "sleepPlaceUpdate"sv,
    "toiletUpdate"sv,   "showerUpdate"sv,
    "wellUpdate"sv,     "bigBoxUpdate"sv,
    "make"sv,           "alchemy"sv,
    "magic"sv,          "science"sv,
    "cook"sv,           "addCrop"sv,
    "addAlco"sv,        "sleep"sv,
    "shit"sv,           "shower"sv,
    "collect"sv,        "scroll"sv,
    "useItem"sv,        "dungeon"sv,
    "dungeon_goHome"sv, "dungeon_trap"sv,
    "join"sv,
};
// A new weapon type touches more than this list, since these keys are repeated among the skills
// and the interface texts.
constexpr std::array kWeaponTypes = {"melee"sv, "shoot"sv, "magic"sv};

}  // namespace

// Keys does not have the length in its type, so arrays of different sizes share one return type
// and can grow without a change to any signature.
Keys items() {
    return kItems;
}
Keys goodsTypes() {
    return kGoodsTypes;
}
// A span views the array without copying it. The array has static storage, so the view stays valid
// after the call.
std::span<const UpgradeKind> upgradeKinds() {
    return kUpgradeKinds;
}
Keys states() {
    return kStates;
}
Keys stateRows() {
    return kStateRows;
}
Keys tempBands() {
    return kTempBands;
}
Keys professions() {
    return kProfessions;
}
Keys buildings() {
    return kBuildings;
}
Keys upgradeChains() {
    return kUpgradeChains;
}
Keys boxes() {
    return kBoxes;
}
Keys monsters() {
    return kMonsters;
}
Keys events() {
    return kEvents;
}
Keys achievements() {
    return kAchievements;
}
Keys skills() {
    return kSkills;
}
Keys prefixes() {
    return kPrefixes;
}
Keys uiTexts() {
    return kUiTexts;
}
Keys uiLists() {
    return kUiLists;
}
Keys uiTabLists() {
    return kUiTabLists;
}
Keys uiLineLists() {
    return kUiLineLists;
}
// Returns keys together with their numbers, hence a span of KeyNumber and not Keys.
std::span<const KeyNumber> memory() {
    return kMemory;
}
Keys messages() {
    return kMessages;
}
Keys fightTexts() {
    return kFightTexts;
}
Keys deathReasons() {
    return kDeathReasons;
}
Keys dungeonRooms() {
    return kDungeonRooms;
}
Keys dayParts() {
    return kDayParts;
}
Keys seasonTexts() {
    return kSeasonTexts;
}
// The number is not the index: "dungeon" has number 1 and stands at index 0.
std::span<const KeyNumber> notices() {
    return kNotices;
}
Keys waitKeys() {
    return kWaitKeys;
}
Keys weaponTypes() {
    return kWeaponTypes;
}

}  // namespace staticData::ruleKeys
