// The seeded soak through the real screens, from the cover: hundreds of
// random touches on whatever a finger can reach, the invariants checked as it
// goes; and what a stopped run tells about its moment.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>

#include "engine/sdl/Offscreen.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "wholegame/Planner.h"
#include "wholegame/screens/ScreenRun.h"
#include "wholegame/screens/ScreenSoak.h"

namespace {

class ScreenSoakSeeds : public wholegame::ScreenRun, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(ScreenSoakSeeds, RandomTouchesHoldEveryInvariant) {
    startOnTheCover("Ann", GetParam());
    if (HasFatalFailure()) return;
    wholegame::ScreenSoak soak(hands, GetParam());
    for (const std::string& what : soak.run(600)) ADD_FAILURE() << what;
    EXPECT_GT(soak.idleChecks, 300) << "most touches end at an idle moment, where the checks run";
    EXPECT_GT(soak.screensSeen.size(), 5u) << "the touches went beyond the first screens";
    for (const std::string& line : soak.errorLines()) std::cout << "  console error: " << line << "\n";
    std::cout << "seed " << GetParam() << ": " << hands.where() << "; " << soak.idleChecks << " idle checks, "
              << soak.deaths << " deaths, " << soak.blindTouches << " blind touches; screens:";
    for (const auto& [screen, count] : soak.screensSeen) std::cout << " " << screen << "=" << count;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScreenSoakSeeds, ::testing::Values(11u, 2026u, 90210u));

// The same from the middle of a game: the autopilot plays up to the second map (the camp built,
// the town, the mine and the mountain open, gear made), then the random touches take over where
// far more of the screens and rules answer.
class ScreenSoakMidGame : public wholegame::ScreenRun {};

TEST_F(ScreenSoakMidGame, RandomTouchesFromTheVillageStageHoldEveryInvariant) {
    startOnTheCover("Ann", 7, "hunter");
    if (HasFatalFailure()) return;
    {
        wholegame::Planner planner(hands);
        std::vector<wholegame::Milestone> opening;
        for (const wholegame::Milestone& milestone : wholegame::progression()) {
            opening.push_back(milestone);
            if (milestone.key == "map_2") break;
        }
        ASSERT_EQ(planner.run(opening, 5000), opening.size()) << planner.stop;
    }
    wholegame::ScreenSoak soak(hands, 7);
    for (const std::string& what : soak.run(600)) ADD_FAILURE() << what;
    EXPECT_GT(soak.idleChecks, 300);
    EXPECT_GT(soak.screensSeen.size(), 5u) << "the touches went beyond the first screens";
    for (const std::string& line : soak.errorLines()) std::cout << "  console error: " << line << "\n";
    std::cout << "mid-game: " << hands.where() << "; " << soak.idleChecks << " idle checks, " << soak.deaths
              << " deaths; screens:";
    for (const auto& [screen, count] : soak.screensSeen) std::cout << " " << screen << "=" << count;
    std::cout << "\n";
}

class ScreenReport : public wholegame::ScreenRun {};

TEST_F(ScreenReport, AStoppedRunNamesTheDayTheScreenAndTheLastTouchAndKeepsThePicture) {
    testing_support::TempDir folder;
    const std::string dir = folder.path().string();
    testing_support::ScopedEnv shots("WH_SHOT_DIR", dir.c_str());
    wholegame::Hands inFolder;
    startOnTheCover("Ann", 5);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(inFolder.tapNamed("btnPackage"));
    wholegame::Hands::wait(0.5);

    const std::string said = inFolder.report("the bag never closed", "stopped.png");
    for (const char* part :
         {"the bag never closed", "day 1 ", "Bag.BagView over", "tap btnPackage of MainScene"})
        EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
    const std::filesystem::path picture = folder.path() / "stopped.png";
    EXPECT_NE(said.find(picture.string()), std::string::npos) << said;
    ASSERT_TRUE(std::filesystem::exists(picture));
    auto image = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, 54, 96);
    ASSERT_TRUE(image);
    std::set<uint32_t> colours;
    for (const auto& p : image->pixels) colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    EXPECT_GT(colours.size(), 20u) << "the picture shows the screens, not a blank";
}

}  // namespace
