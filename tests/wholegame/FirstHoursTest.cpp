// The first hours as a newcomer plays them: from a new game, with no plan but
// the habits of a person reading the screens (Beginner), the hero must reach a
// pickaxe, the farm and the dungeon's mouth within his first days. The day each
// came is printed (WH_PILOT_JOURNAL=<lines> adds the last steps; WH_PILOT_SEED=n plays another seed).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "wholegame/Beginner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class FirstHours : public wholegame::ScreenRun {};

// The days a newcomer may take for all three: past them, the early game has no way forward.
constexpr int kFirstDays = 35;

TEST_F(FirstHours, ANewcomerReachesThePickaxeTheFarmAndTheDungeonMouthInHisFirstDays) {
    startOnTheCover("Ann", wholegame::pilotSeed(20261229), "hunter");
    if (HasFatalFailure()) return;

    wholegame::Beginner beginner(hands);
    const wholegame::Beginner::Days days = beginner.play(kFirstDays);
    const auto on = [](int day) { return day ? "day " + std::to_string(day) : std::string("not reached"); };
    std::cout << "first hours: the pickaxe " << on(days.pickaxe) << ", the farm " << on(days.farm)
              << ", the dungeon's mouth " << on(days.dungeonMouth) << "; "
              << (beginner.stop.empty() ? "played on" : "stopped: " + beginner.stop) << "\n";
    if (const char* lines = std::getenv("WH_PILOT_JOURNAL"))
        std::cout << beginner.pilot.journalTail(std::max(300UL, std::strtoul(lines, nullptr, 10)));

    EXPECT_TRUE(beginner.stop.empty()) << beginner.stop << "\n" << beginner.pilot.journalTail(60);
    EXPECT_TRUE(days.all()) << beginner.pilot.journalTail(60);
}

}  // namespace
