// The game through the real rules: a seeded autopilot plays from a new game
// along the authored progression, and every milestone it reaches holds in the
// save. It must get through the tutorial, the camp's buildings and sciences,
// the miner's iron, the well, bow and arrows, the second map, tailoring and the
// fur coat, the winter (days 31 to 60) on the well's store, the market, smithing,
// potions, the spider quest and the dungeon's scroll, in the spring the ice
// for the summer, the ruins' stones, the third map (the black forest) and the
// tribes' stones, and then live through the summer's heat (days 91 to 120) on
// ice potions and the shower. Where it stops is printed with the reason and the
// day of each milestone (WH_PILOT_JOURNAL=1 adds its last steps).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/controllers/dungeon/DungeonController.h"
#include "engine/base/Random.h"
#include "wholegame/DungeonRun.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"

namespace {

class WholeGame : public wholegame::ScreenRun {};

using wholegame::Milestone;
using wholegame::Planner;

// The index just past the milestone in the progression.
std::size_t through(const std::vector<Milestone>& milestones, Milestone::Kind kind, const std::string& key) {
    auto found = std::find_if(milestones.begin(), milestones.end(),
                              [&](const Milestone& m) { return m.kind == kind && m.key == key; });
    return static_cast<std::size_t>(found - milestones.begin()) + 1;
}

TEST_F(WholeGame, TheAutopilotPlaysFromANewGameThroughTheWinterAndTheSummer) {
    startOnTheCover("Ann", wholegame::pilotSeed(20261226), "hunter");
    if (HasFatalFailure()) return;

    Planner planner(hands);
    const auto milestones = wholegame::progression();
    const std::size_t reached = planner.run(milestones, 20000);
    // The summer's heat is lived through at home: the autumn begins on day 121.
    std::string summer;
    try {
        while (mdl::current().time.day <= 120 && planner.upkeep.wait()) planner.upkeep.tend();
    } catch (const wholegame::RunFailure& failure) {
        summer = failure.what();
    }
    std::cout << "reached " << reached << " of " << milestones.size() << " milestones by day "
              << mdl::current().time.day << " in " << planner.pilot.steps << " steps ("
              << planner.upkeep.nights << " nights at home); "
              << (planner.stop.empty() ? "all done" : "stopped: " + planner.stop) << "\n";

    if (!planner.stop.empty()) {
        std::cout << "  the bag then:";
        for (const mdl::ItemStack& stack : mdl::current().box["bag"].things)
            std::cout << " " << stack.key << "=" << stack.amount;
        std::cout << "\n";
    }
    for (std::size_t i = 0; i < reached; ++i)
        std::cout << "  day " << planner.reachedOn[i] << ": " << wholegame::describe(milestones[i]) << "\n";
    // WH_PILOT_JOURNAL=1 shows the pilot's last steps whatever the outcome.
    // WH_PILOT_JOURNAL=<lines> shows that many.
    if (const char* lines = std::getenv("WH_PILOT_JOURNAL"))
        std::cout << planner.pilot.journalTail(std::max(300UL, std::strtoul(lines, nullptr, 10)));

    // Buildings, sciences and events stay once had; gear may be worn out, used up or (the fur
    // coat in spring) taken off later.
    for (std::size_t i = 0; i < reached; ++i) {
        if (milestones[i].kind != Milestone::Kind::Make && milestones[i].kind != Milestone::Kind::Wear) {
            EXPECT_TRUE(planner.holds(milestones[i])) << wholegame::describe(milestones[i]);
        }
    }
    EXPECT_EQ(reached, milestones.size()) << planner.stop << "\n" << planner.pilot.journalTail(60);
    const std::size_t blackForest = through(milestones, Milestone::Kind::Event, "map_3");
    // The winter (days 31 to 60) was lived through: the third map was had in the spring.
    if (reached >= blackForest) {
        EXPECT_GT(planner.reachedOn[blackForest - 1], 60);
    }
    EXPECT_EQ(summer, "") << planner.pilot.journalTail(60);
    EXPECT_GT(mdl::current().time.day, 120) << "the summer was lived through";
    EXPECT_GT(planner.pilot.state("san"), 0) << "morale kept above nothing";
    ctr::dungeon::install(nullptr);
}

// The dungeon from a played game: the autopilot plays up to the second map, gets the scroll at
// the dungeon mouth, enters, searches, fights and goes down through the dungeon controller as
// long as health and supplies last, and climbs out alive (a home room or the scroll).
TEST_F(WholeGame, TheAutopilotEntersTheDungeonFightsOnItsFloorsAndClimbsOutAlive) {
    startOnTheCover("Ann", wholegame::pilotSeed(4242), "hunter");
    if (HasFatalFailure()) return;

    // The shortest way to the dungeon with the first band's planned gear (the spear, the leather
    // armour), food, water and herbs for the way down: the camp's workshop and mural, the miner's
    // iron, smithing, and the second map for the dungeon mouth.
    Planner planner(hands);
    using Kind = Milestone::Kind;
    const std::vector<Milestone> opening = {
        {Kind::Event, "tramp"},        {Kind::Event, "tramp_1"},    {Kind::Event, "tramp_11"},
        {Kind::Event, "tramp_2"},      {Kind::Build, "sleepPlace"}, {Kind::Event, "tramp_3"},
        {Kind::Event, "map_1"},        {Kind::Build, "bigBox"},     {Kind::Build, "makeTable"},
        {Kind::Event, "miner"},        {Kind::Make, "axe"},         {Kind::Build, "cooker"},
        {Kind::Build, "scienceTable"}, {Kind::Learn, "tool"},       {Kind::Learn, "meterial"},
        {Kind::Learn, "smith_1"},      {Kind::Make, "spear"},       {Kind::Make, "slightArm"},
        {Kind::Wear, "slightArm"},     {Kind::Event, "map_2"},      {Kind::Make, "barbecue", 8},
        {Kind::Make, "water", 10},     {Kind::Make, "herb", 15},    {Kind::Event, "giveScroll"},
    };
    ASSERT_EQ(planner.run(opening, 8000), opening.size()) << planner.stop << "\n"
                                                          << planner.pilot.journalTail(40);
    EXPECT_GT(planner.pilot.held("scroll"), 0) << "the dungeon mouth gives the return scroll";

    wholegame::DungeonRun run(planner.pilot, planner.upkeep);
    const int deepest = run.descend(10, 600);
    std::cout << "dungeon: deepest floor " << deepest << ", " << run.battles << " battles, " << run.chests
              << " chests and traps; " << (run.stop.empty() ? "reached" : run.stop) << "\n";
    if (std::getenv("WH_PILOT_JOURNAL")) std::cout << planner.pilot.journalTail(120);
    EXPECT_TRUE(run.entered) << run.stop;
    EXPECT_GE(run.battles, 1) << "the first band's enemies were fought\n" << planner.pilot.journalTail(40);
    EXPECT_FALSE(run.died) << run.stop << "\n" << planner.pilot.journalTail(40);
    EXPECT_EQ(mdl::current().place.curCity, "home")
        << "out by a home room or the return scroll: " << run.stop;
    EXPECT_EQ(mdl::current().dungeon.deepest, deepest);
    ctr::dungeon::install(nullptr);
}

}  // namespace
