// What the shipped data gives a new game: presets, home tiles, upgrade
// chains, and the recipes offered before anything is learned.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Describe.h"

namespace staticData {
namespace {

// Holds literal expectations against the registry that test::shipped() provides, which the tests
// below reach through data() and only read. Two helpers replay a rule before comparing: tiles()
// sorts buildings into display states for a given set of owned ones, and openRows() picks the
// recipes that name neither a science nor an event. The remaining tests look rows up directly or
// walk a whole table. No test leaves state behind for another, so their order does not matter, but
// a deliberate change to the data has to be repeated in the literals here.
const Registry& data() {
    return *test::shipped().registry;
}

TEST(NewGameData, Presets) {
    const Presets& init = data().init;
    EXPECT_EQ(init.boxes.size(), 22u);
    EXPECT_EQ(init.buildings.size(), 13u);
    std::vector<std::string> owned;
    for (const auto& [key, building] : init.buildings) {
        // A building whose own flag is absent counts as not owned, so the list below needs an
        // explicit true.
        if (building.own.value_or(false)) owned.push_back(key);
    }
    EXPECT_EQ(owned, std::vector<std::string>{"build"});
    std::map<std::string, double> states;
    // Copying into a std::map sorts by key, so the comparison does not depend on the order of the
    // state rows.
    for (const auto& [key, state] : init.states) states[key] = state.amount;
    EXPECT_EQ(states, (std::map<std::string, double>{
                          {"ps", 100}, {"full", 70}, {"san", 100}, {"temp", 0}, {"hp", 100}, {"moist", 80}}));
    const BoxPreset& bag = *init.boxes.find("bag");
    // ASSERT rather than EXPECT: things[0] on the next line must not be read from an empty list.
    ASSERT_EQ(bag.things.size(), 1u);
    EXPECT_EQ(bag.things[0].key, "stick");
    EXPECT_EQ(init.boxes.find("well")->things[0].amount, 3);
    EXPECT_EQ(init.boxes.find("scienceTable")->learned,
              (std::vector<std::string>{"wellDig_0", "bigBoxSize_0", "cooker_0", "bed_0", "toiletPlace"}));
    EXPECT_EQ(init.robber.lastDate, 50);
    EXPECT_FALSE(init.robber.robber);
}

// Tiles in sort order: owned, dimmed (buildable now) or hidden, for a set of owned buildings.
std::map<std::string, std::vector<std::string>> tiles(const std::set<std::string>& owned) {
    std::map<std::string, std::vector<std::string>> state;
    // Walking the sort list, not the table, gives each state's keys in display order, which
    // HomeTiles compares exactly.
    for (const std::string& key : data().sortOf("BUILDING")) {
        const BuildingRow* row = data().building.find(key);
        // A building without a node lands in no list, even when it is owned. This is why "build"
        // appears in none of the results.
        if (!row || !row->node) continue;
        if (owned.count(key)) {
            // Ownership is tested first, so an owned building is never also listed as dimmed.
            // Otherwise a tile is dimmed when it names no required building or when that building
            // is owned.
            state["owned"].push_back(key);
        } else if (!row->building || owned.count(*row->building)) {
            state["dimmed"].push_back(key);
        } else {
            state["hidden"].push_back(key);
        }
    }
    return state;
}

TEST(NewGameData, HomeTiles) {
    // Not const, because operator[] is used on the result; a state that no tile has then reads as
    // an empty list.
    auto start = tiles({"build"});
    EXPECT_EQ(start["dimmed"], (std::vector<std::string>{"sleepPlace", "bigBox", "cooker"}));
    // BUILDING sorts 13 keys; without "build" 12 tiles remain, 3 dimmed and 9 hidden.
    EXPECT_EQ(start["hidden"].size(), 9u);
    EXPECT_FALSE(data().building.find("build")->node) << "the module has no tile";
    auto withToilet = tiles({"build", "sleepPlace", "toilet"});
    // Only membership is checked, so other tiles that dim with the same three buildings do not
    // matter here.
    for (const char* key : {"farm", "alchemyTable", "alco"}) {
        EXPECT_NE(std::find(withToilet["dimmed"].begin(), withToilet["dimmed"].end(), key),
                  withToilet["dimmed"].end())
            << key;
    }
}

TEST(NewGameData, StorageBinGrowsToNinetySix) {
    const UpgradeChain& chain = *data().buildingUpdate.find("bigBoxUpdate");
    // The loop below looks up 20 levels and reads 20 costs, so a chain of another length stops the
    // test here.
    ASSERT_EQ(chain.size(), 20u);
    int slots = data().init.boxes.find("bigBox")->size;
    EXPECT_EQ(slots, 16);
    // costs[n - 1] is the price of level n, asked once in wood and once again in part: level 3
    // takes 12 of each.
    const int costs[] = {4,   8,   12,  20,  32,  48,  64,  96,  128, 160,
                         192, 256, 288, 320, 352, 384, 416, 448, 480, 512};
    for (int n = 1; n <= 20; ++n) {
        const UpgradeLevel* level = chain.find("bigBoxSize_" + std::to_string(n));
        ASSERT_TRUE(level) << n;
        // Each level requires the one before it. Level 1 requires bigBoxSize_0, which the Presets
        // test expects among the sciences learned at the start, so the chain has a way in.
        EXPECT_EQ(level->science, "bigBoxSize_" + std::to_string(n - 1));
        EXPECT_EQ(amountOf(level->require, "wood"), costs[n - 1]);
        EXPECT_EQ(amountOf(level->require, "part"), costs[n - 1]);
        // The step of 4 is a literal of this test: 16 slots plus 20 levels of 4 make 96. If the
        // step changes, this line and the total change together.
        slots += 4;
    }
    EXPECT_EQ(slots, 96);
}

TEST(NewGameData, UpgradeChainsStartFromTheLearnedSet) {
    const auto& learned = data().init.boxes.find("scienceTable")->learned;
    // The shower hangs on the well's base level, learned from the start.
    EXPECT_EQ(data().buildingUpdate.find("showerUpdate")->find("showerPlace")->science, "wellDig_0");
    EXPECT_NE(std::find(learned.begin(), learned.end(), "wellDig_0"), learned.end());
    const UpgradeChain& beds = *data().buildingUpdate.find("sleepPlaceUpdate");
    EXPECT_EQ(beds.find("bed_2")->effect, 2);
    EXPECT_EQ(beds.find("bed_4")->effect, 3);
    // The well and the fire pit start at level 1: their base keys carry the counted kinds.
    EXPECT_EQ(data().item.find("wellDig_0")->type, "wellBonus");
    EXPECT_EQ(data().item.find("cooker_0")->type, "cookerUpdate");
    EXPECT_EQ(data().item.find("farmSize_1")->type, "farmSizeBonus");
}

// The product keys of a recipe table offered with nothing learned and no event done, by tab.
template <class Rows>
std::map<int, std::vector<std::string>> openRows(std::string_view table, const Rows& rows) {
    std::map<int, std::vector<std::string>> open;
    // Keys stay in sort order within each tab. Rows can be any table whose find() gives a pointer
    // to a row with science, event and type.
    for (const std::string& key : data().sortOf(table)) {
        const RecipeRow* row = rows.find(key);
        // A sort list can hold a key that has no row, so the pointer is tested first. A row
        // without a type goes under tab 0, which is where the ALCHEMY recipes are expected.
        if (row && !row->science && !row->event) open[row->type.value_or(0)].push_back(key);
    }
    return open;
}

TEST(NewGameData, RecipesOfferedAtTheStart) {
    using Tabs = std::map<int, std::vector<std::string>>;
    EXPECT_EQ(openRows("MAKE", data().make),
              (Tabs{{1, {"axe"}}, {2, {"stick", "knife", "shortSword"}}, {3, {"arrow", "bow"}}}));
    EXPECT_EQ(openRows("ALCHEMY", data().alchemy), (Tabs{{0, {"fertilizer", "healPotion", "poizon"}}}));
    EXPECT_EQ(openRows("MAGIC", data().magic), (Tabs{{1, {"gem", "darkGold", "smallOverhang", "recOverhang"}},
                                                     {3, {"staff", "fireStaff", "iceStaff", "poizonStaff"}},
                                                     {4, {"forceBelt"}}}));
    std::map<int, int> cook;
    for (const CookRow& row : data().cook) {
        // Cook rows are counted by page instead of listed by key. The expected 3 + 5 + 4 + 1 makes
        // 13, the same number CookPagesAndSciences expects under "open".
        if (!row.science) ++cook[*row.type];
    }
    EXPECT_EQ(cook, (std::map<int, int>{{1, 3}, {2, 5}, {3, 4}, {4, 1}}));
    // These three keys must have no row at all, which is stricter than being missing from the open
    // lists above.
    EXPECT_FALSE(data().alchemy.contains("water"));
    EXPECT_FALSE(data().magic.contains("curseStaff"));
    EXPECT_FALSE(data().make.contains("fastShoe"));
}

TEST(NewGameData, MagicWeaponOpensRowsInTwoTables) {
    auto opened = [](const Table<RecipeRow>& rows) {
        std::vector<std::string> keys;
        // This walks the rows themselves, so keys come in table order, not in the sort order
        // openRows() uses. A row with no science never equals the name.
        for (const auto& [key, row] : rows) {
            if (row.science == "magicWeapon") keys.push_back(key);
        }
        return keys;
    };
    EXPECT_EQ(opened(data().make), (std::vector<std::string>{"lightHammer", "luckyShoe", "advanHat"}));
    EXPECT_EQ(opened(data().magic).size(), 7u);
    // Making one spear takes a knife whole.
    EXPECT_EQ(*data().make.find("spear")->require, (RequireList{{"wood", 12}, {"knife", 1}}));
}

TEST(NewGameData, HeroTables) {
    // Every band the temperature rule can answer has its row and drain.
    for (double temp = -45; temp <= 45; temp += 0.5) {
        const TempRow* band = data().temp.find(getTempDesc(temp));
        ASSERT_TRUE(band) << temp;
        EXPECT_FALSE(band->require.empty()) << temp;
    }
    EXPECT_EQ(data().temp.find("veryHot")->require, (RequireList{{"full", 3}, {"moist", 4}, {"san", 3}}));
    EXPECT_EQ(data().temp.find("veryCold")->require, (RequireList{{"full", 3}, {"moist", 3}, {"ps", 3}}));
    // A hero can always start as one of the first three; the others wait for an achievement.
    std::vector<std::string> free;
    std::map<std::string, std::string> locked;
    // Sort order decides the order of the free list, so the three free professions must also come
    // in this sequence. The locked ones go into a map, where order plays no part.
    for (const std::string& key : data().sortOf("PROFESSION")) {
        const ProfessionRow& row = *data().profession.find(key);
        if (row.requireAchievement) {
            locked[key] = *row.requireAchievement;
        } else {
            free.push_back(key);
        }
    }
    EXPECT_EQ(free, (std::vector<std::string>{"beginner", "hunter", "survivor"}));
    EXPECT_EQ(
        locked,
        (std::map<std::string, std::string>{
            {"foodie", "food50"}, {"coward", "run100"}, {"brave", "kill_thief"}, {"traveller", "placeall"}}));
    EXPECT_TRUE(data().profession.find("beginner")->effect.empty());
    EXPECT_EQ(data().state.find("ps")->pic, "images/newnew/ps.png");
    EXPECT_FALSE(data().state.find("day")->pic);
}

}  // namespace
}  // namespace staticData
