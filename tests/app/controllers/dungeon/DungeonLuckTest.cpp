// How long a floor holds a player: the real room draw, searched over and over by a
// player who takes every chest, wins every battle and springs every trap (each
// explores the floor by one) until he has found both the stairs and a way home,
// with a day's decay every twelve searches. The figures (median and 99th
// percentile of the searches by floor) are printed; the test asks that no floor
// holds him for months with no way on or no way home.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/controllers/dungeon/Exploration.h"
#include "app/controllers/dungeon/RoomDraw.h"
#include "app/models/gameData/Boxes.h"
#include "engine/base/Random.h"
#include "support/game/DungeonStage.h"

namespace {

using ctr::dungeon::Slots;

// Searches of one day: 24 hours of two-hour searches.
constexpr int kSearchesADay = 12;
// Where a run gives up: about four months of searching.
constexpr int kGiveUp = 1500;
constexpr int kRuns = 1000;

struct Searches {
    int stairs = kGiveUp + 1;  // the search that found the stairs (kGiveUp + 1: never)
    int home = kGiveUp + 1;    // the search that found a way home
};

ctr::dungeon::RoomData roomOf(const std::string& kind) {
    ctr::dungeon::RoomData room;
    room.room = kind;
    return room;
}

// One floor searched until both ways are found, from an unexplored start.
Searches searchFloor(mdl::GameSave& save) {
    const int floor = save.dungeon.stairCount;
    save.dungeon.stairData[floor] = 0;
    Slots slots;
    Searches run;
    for (int search = 1; search <= kGiveUp && (run.stairs > kGiveUp || run.home > kGiveUp); ++search) {
        if (search % kSearchesADay == 0)
            save.dungeon.stairData[floor] = std::max(0.0, save.dungeon.stairData[floor] - 1);
        const std::string kind = ctr::dungeon::drawRoomKind(save, slots);
        if (kind == ctr::dungeon::kDown) {
            run.stairs = std::min(run.stairs, search);
            slots[0] = roomOf(kind);
        } else if (kind == ctr::dungeon::kHome) {
            run.home = std::min(run.home, search);
            slots[1] = roomOf(kind);
        } else if (kind != ctr::dungeon::kEmpty && kind != ctr::dungeon::kSeller) {
            save.dungeon.stairData[floor] += 1;  // a battle won, a chest opened, a trap sprung
        }
    }
    return run;
}

int percentile(std::vector<int> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

std::string shown(int searches) {
    return searches > kGiveUp ? "never" : std::to_string(searches);
}

class DungeonLuckTest : public dungeon_stage::DungeonStage {};

TEST_F(DungeonLuckTest, SearchesAFloorNeedsForItsStairsAndAWayHome) {
    mdl::GameSave& save = game.save();
    std::printf("searches to the stairs / to a way home over %d runs (median, 99th percentile)\n", kRuns);
    for (const bool key : {false, true}) {
        std::erase_if(save.box["bag"].things, [](const mdl::ItemStack& s) { return s.key == "dungeonKey"; });
        if (key) mdl::addItem(save, "bag", "dungeonKey", 1);
        for (const int floor : {1, 10, 40, 99, 100}) {
            save.dungeon.stairCount = floor;
            engine::random().seed(static_cast<uint64_t>(floor) * 2 + key);
            std::vector<int> stairs, home;
            for (int run = 0; run < kRuns; ++run) {
                const Searches r = searchFloor(save);
                stairs.push_back(r.stairs);
                home.push_back(r.home);
            }
            std::printf("floor %3d%s: stairs %s / %s, way home %s / %s\n", floor, key ? " (key)" : "",
                        shown(percentile(stairs, 0.5)).c_str(), shown(percentile(stairs, 0.99)).c_str(),
                        shown(percentile(home, 0.5)).c_str(), shown(percentile(home, 0.99)).c_str());
            EXPECT_LE(percentile(home, 0.99), kGiveUp) << "floor " << floor << ": no way home in months";
            if (floor < ctr::dungeon::kBossFloor) {
                EXPECT_LE(percentile(stairs, 0.99), kGiveUp) << "floor " << floor << ": no way on in months";
            }
        }
    }
}

}  // namespace
