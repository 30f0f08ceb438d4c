#pragma once
// The design registry: every read-only design table of a game, loaded once
// and shared. Nothing changes it after loading; rules that need changing
// values copy them into the game save.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/staticData/BuildingRows.h"
#include "app/models/staticData/FightRows.h"
#include "app/models/staticData/HomeRows.h"
#include "app/models/staticData/ItemRows.h"
#include "app/models/staticData/PlaceRows.h"
#include "app/models/staticData/PlayerRows.h"
#include "app/models/staticData/PresetRows.h"
#include "app/models/staticData/RecipeRows.h"
#include "app/models/staticData/StoryRows.h"
#include "app/models/staticData/Table.h"
#include "app/models/staticData/ValueRows.h"

namespace staticData {

// A workshop recipe found for a product.
struct RecipeRef {
    std::string_view table;  // "MAKE", "ALCHEMY" or "MAGIC"
    const RecipeRow* row = nullptr;
};

// The tables of the design data (all but the interface texts, see UiTable).
struct Registry {
    // The new-game presets.
    Presets init;  // BOX_INIT, BUILDING_INIT, PLAYER_STATE_INIT, ROBBER_INIT, TRADE_INIT

    // One member per design table, named after it (ITEM -> item, BUILDING_UPDATE ->
    // buildingUpdate, PLACE_LINK -> placeLink); rows in file order.
    Table<ItemRow> item;
    Table<TypeRow> type;
    Table<StateRow> state;
    Table<TempRow> temp;
    Table<ProfessionRow> profession;
    Table<BuildingRow> building;
    Table<UpgradeChain> buildingUpdate;
    Table<RecipeRow> make;
    Table<RecipeRow> alchemy;
    Table<RecipeRow> magic;
    Table<ScienceRow> science;
    std::vector<CookRow> cook;
    Table<ProduceRow> crop;
    Table<ProduceRow> alco;
    Table<TrapRow> trap;
    Table<PlaceRow> place;
    std::vector<PlaceLink> placeLink;
    Table<TradeRow> trade;
    Table<EventRow> event;
    Table<lang::LangText> memory;
    std::vector<GuideStage> guide;
    Table<AchievementRow> achievement;
    Table<DungeonBand> dungeon;
    Table<MstRow> mst;
    Table<PrefixRow> prefix;
    Table<SkillRow> skill;
    ValueTable value;
    std::vector<lang::LangText> tips;

    // Display order by table name ("BUILDING", "MAKE", "PLACE", ...); keys without a row are skipped by
    // readers.
    std::map<std::string, std::vector<std::string>, std::less<>> sort;

    // The sort list of a table; empty when it has none.
    const std::vector<std::string>& sortOf(std::string_view table) const;
    // Whether a key of an amount map is a state key (has a STATE row).
    bool isStateKey(std::string_view key) const { return state.contains(key); }
    // The recipe of a product: the first of MAKE, ALCHEMY and MAGIC that has it.
    std::optional<RecipeRef> recipeFor(std::string_view product) const;
    // Whether a key is an upgrade level of BUILDING_UPDATE or a key a level follows (a chain's base).
    bool isUpgradeLevelKey(std::string_view key) const;
    // Whether a key can be learned: a SCIENCE row or an upgrade level key.
    bool isScienceKey(std::string_view key) const { return science.contains(key) || isUpgradeLevelKey(key); }
    // Indices into placeLink of the links that touch a place, in list order.
    const std::vector<std::size_t>& linksOf(std::string_view place) const;

    // Builds the lookups above that are derived from the tables; the loader calls it once.
    void link();

private:
    // Derived by link(): link indices by place, and the upgrade level keys.
    std::map<std::string, std::vector<std::size_t>, std::less<>> linksByPlace_;
    std::set<std::string, std::less<>> levelKeys_;
};

}  // namespace staticData
