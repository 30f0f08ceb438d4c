#pragma once
// The keys that the game's rules and screens name in code, by table. The
// validator requires a row for each, so a rule never looks up a key the
// data lacks. The ITEM, ACHIEVEMENT and EVENT keys are read from the named
// constants of DesignKeys.h, which the code uses too.

#include <span>
#include <string_view>

namespace staticData::ruleKeys {

using Keys = std::span<const std::string_view>;

// A key with a number: the arguments a template is given (%s1 .. %sN), or a notice's template id.
struct KeyNumber {
    std::string_view key;
    int number = 0;
};

// An upgrade kind that rules count, with the keys that carry it.
struct UpgradeKind {
    std::string_view kind;
    Keys keys;
};

Keys items();       // ITEM rows named by rules (torches, currencies, science keys tested by name ...)
Keys goodsTypes();  // the sixteen TYPE keys
std::span<const UpgradeKind> upgradeKinds();
Keys states();     // the six state keys
Keys stateRows();  // every STATE row (the states and the two day parts)
Keys tempBands();  // TEMP, hottest first
Keys professions();
Keys buildings();      // BUILDING rows, the module included
Keys upgradeChains();  // BUILDING_UPDATE chains
Keys boxes();          // BOX_INIT boxes
Keys monsters();       // MST rows named by rules and tables
Keys events();         // EVENT rows with rules of their own
Keys achievements();   // achievements completed or tested by rules
Keys skills();
Keys prefixes();
Keys uiTexts();                        // UI keys holding a text
Keys uiLists();                        // UI keys holding caption lists
Keys uiTabLists();                     // the caption lists of four-tab screens
Keys uiLineLists();                    // UI keys holding lists of lines (the cover's licence lines)
std::span<const KeyNumber> memory();   // MEMORY templates and how many arguments each is given
Keys messages();                       // VALUE MESSAGE
Keys fightTexts();                     // VALUE FIGHT
Keys deathReasons();                   // VALUE DEADTH_REASON
Keys dungeonRooms();                   // VALUE DUNGEON_ROOM room kinds
Keys dayParts();                       // VALUE TIME
Keys seasonTexts();                    // VALUE season
std::span<const KeyNumber> notices();  // VALUE NOTICE: milestone and its template id
Keys waitKeys();                       // VALUE WAIT_KEY, besides "resource_" + each spot key
Keys weaponTypes();                    // melee, shoot, magic

}  // namespace staticData::ruleKeys
