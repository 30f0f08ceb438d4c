// The late game through the real rules: a seeded autopilot plays a new game
// along the authored progression to the black forest, then the late
// milestones (the tribes' camps, the middle bands' gear, the gulf, the dragon
// valley, the dragon kit and a trip's supplies). It prints the day each late
// milestone was reached and where it stopped (WH_PILOT_JOURNAL=1 adds its last
// steps), and asserts the milestones reached hold in the save.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/controllers/dungeon/DungeonController.h"
#include "wholegame/LateProgression.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class LateProgression : public wholegame::ScreenRun {};

using wholegame::Milestone;
using wholegame::Planner;

TEST_F(LateProgression, TheAutopilotJoinsATribeAndGathersTheDragonKit) {
    startOnTheCover("Ann", wholegame::pilotSeed(2), "hunter");
    if (HasFatalFailure()) return;

    Planner planner(hands);
    // The authored progression up to the black forest (with the summer's ice and shower).
    auto early = wholegame::progression();
    auto forest = std::find_if(early.begin(), early.end(), [](const Milestone& m) {
        return m.kind == Milestone::Kind::Event && m.key == "map_3";
    });
    ASSERT_NE(forest, early.end());
    early.erase(forest + 1, early.end());
    const std::size_t earlyReached = planner.run(early, 20000);
    ASSERT_EQ(earlyReached, early.size()) << planner.stop << "\n" << planner.pilot.journalTail(60);
    std::cout << "the early progression done on day " << mdl::current().time.day << "\n";

    const auto late = wholegame::lateProgression();
    std::vector<int> days;
    const std::size_t reached = wholegame::playLate(planner, late, days);
    std::cout << "skills: melee " << mdl::current().skill["melee"] << ", def " << mdl::current().skill["def"]
              << ", shoot " << mdl::current().skill["shoot"] << "\n";
    std::cout << "reached " << reached << " of " << late.size() << " late milestones by day "
              << mdl::current().time.day << " in " << planner.pilot.steps << " steps; "
              << (planner.stop.empty() ? "all done" : "stopped: " + planner.stop) << "\n";
    if (!planner.stop.empty()) {
        for (const char* box : {"bag", "bigBox"}) {
            std::cout << "  the " << box << " then:";
            for (const mdl::ItemStack& stack : mdl::current().box[box].things)
                std::cout << " " << stack.key << "=" << stack.amount;
            std::cout << " (" << mdl::current().box[box].size << " slots)\n";
        }
    }
    for (std::size_t i = 0; i < reached; ++i)
        std::cout << "  day " << days[i] << ": " << wholegame::describe(late[i]) << "\n";
    if (const char* lines = std::getenv("WH_PILOT_JOURNAL"))
        std::cout << planner.pilot.journalTail(std::max(300UL, std::strtoul(lines, nullptr, 10)));

    for (std::size_t i = 0; i < reached; ++i) {
        if (late[i].kind != Milestone::Kind::Make && late[i].kind != Milestone::Kind::Wear) {
            EXPECT_TRUE(planner.holds(late[i])) << wholegame::describe(late[i]);
        }
    }
    EXPECT_EQ(mdl::current().camp.choice.value_or(""), "ice") << "the Falcons were joined";
    // At the least the Falcons' camp chain, the gulf and the dragon valley are reached.
    auto valley = std::find_if(late.begin(), late.end(), [](const Milestone& m) {
        return m.kind == Milestone::Kind::Event && m.key == "map_4";
    });
    EXPECT_GT(reached, static_cast<std::size_t>(valley - late.begin())) << planner.stop << "\n"
                                                                        << planner.pilot.journalTail(60);
    ctr::dungeon::install(nullptr);
}

}  // namespace
