// The application and scene seams, delays, table helpers, time windows and keys.

#include <gtest/gtest.h>

#include "UtilViewStage.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "engine/core/Director.h"

using engine::director;
using engine::json::Json;

namespace {

TEST(IsTimeBetween, WindowsMayWrapMidnight) {
    struct Case {
        double time, from, to;
        bool inside;
    };
    // The start belongs to the window and the end does not: 20 is in 20..24, 24 is not. A start
    // after the end wraps midnight, so 22..2 holds 23 and 1 but not 2 or 12. Equal ends mean the
    // whole day, so 17 is in 5..5.
    const Case cases[] = {
        {21, 20, 24, true}, {24, 20, 24, false}, {20, 20, 24, true}, {19.5, 20, 24, false}, {23, 22, 2, true},
        {1, 22, 2, true},   {2, 22, 2, false},   {12, 22, 2, false}, {5, 5, 5, true},       {17, 5, 5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util::isTimeBetween(c.time, c.from, c.to), c.inside)
            << c.time << " in " << c.from << ".." << c.to;
}

TEST(TableHelpers, ClearDropsEmptyStringsAndCopyIsDeep) {
    // Only empty strings go, so the 0 stays. Anything that is not an array, an object included,
    // gives an empty array.
    EXPECT_EQ(util::tableClear(Json::parse(R"(["a", "", "b", 0, ""])")), Json::parse(R"(["a", "b", 0])"));
    EXPECT_EQ(util::tableClear(Json(3)), Json::array());
    EXPECT_EQ(util::tableClear(Json::parse(R"({"a": ""})")), Json::array());

    const Json source = Json::parse(R"({"box": {"things": [1, 2]}, "name": "bag"})");
    std::optional<Json> copy = util::tableCopy(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, source);
    (*copy)["box"]["things"].push_back(3);
    // The push went into the copy's nested list; a shallow copy would show 3 here.
    EXPECT_EQ(source["box"]["things"].size(), 2u);
    EXPECT_FALSE(util::tableCopy(Json("text")));
    EXPECT_FALSE(util::tableCopy(Json(nullptr)));
}

class UtilTest : public util_test::UtilViewStage {};

TEST_F(UtilTest, TheSceneIsTheApplicationsLastEnteredOne) {
    util::setApp(nullptr);
    EXPECT_EQ(util::getScene(), nullptr);
    start();
    EXPECT_EQ(util::getApp(), app.get());
    EXPECT_EQ(util::getScene(), app->getScene());
}

TEST_F(UtilTest, ADelayRunsOnALaterFrameAndIsDroppedWithItsScene) {
    start();
    int runs = 0;
    util::delay(0, [&] { ++runs; });
    // Even a delay of 0 does not run inside the call; it takes the next step.
    EXPECT_EQ(runs, 0);
    director().step();
    EXPECT_EQ(runs, 1);

    util::delay(0, [&] { ++runs; });
    // Both delays would be due within the 60 frames below, so the unchanged count shows that the
    // scene took them along.
    util::delay(0.5, [&] { ++runs; });
    app->enterScene("Test.Scene");
    director().stepFrames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(UtilTest, ADelayWithoutASceneIsRefused) {
    // A refused delay answers 0 in place of a handle.
    EXPECT_EQ(util::delay(0, [] {}), 0u);
    EXPECT_TRUE(printed("util::delay: no scene to run the delay on"));
}

TEST_F(UtilTest, TheScenesKeysGoBackMenuAndLanguages) {
    // Puts the language back to cn, the start that the key sequence below relies on.
    lang::setup();
    start();
    int backs = 0;
    event::addEvent(event::onKeyBack, [&](engine::EventCustom& e) {
        ++backs;
        EXPECT_FALSE(e.userData.has_value());
    });
    util::doKeyPressed();
    director().input().key(engine::Key::Back);
    EXPECT_EQ(backs, 1);
    director().input().key(engine::Key::Menu);
    EXPECT_TRUE(printed("MENU clicked!"));

    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        director().input().key(engine::Key::F2);
        seen.push_back(lang::current());
    }
    // F2 steps forward from cn and comes round after three presses; F1 then steps back from cn to
    // tn, and Enter changes nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "tn", "cn"}));
    director().input().key(engine::Key::F1);
    EXPECT_EQ(lang::current(), "tn");
    director().input().key(engine::Key::Enter);
    EXPECT_EQ(lang::current(), "tn");
}

TEST_F(UtilTest, TheKeyListenerEndsWithItsScene) {
    start();
    int backs = 0;
    // This listener is not bound to a node, so a count of 0 speaks for the key listener having
    // gone with the old scene.
    event::addEvent(event::onKeyBack, [&](engine::EventCustom&) { ++backs; });
    util::doKeyPressed();
    app->enterScene("Test.Scene");  // the new scene has no listener of its own here
    director().step();
    director().input().key(engine::Key::Back);
    EXPECT_EQ(backs, 0);
}

}  // namespace
