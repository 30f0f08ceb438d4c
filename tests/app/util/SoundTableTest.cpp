/*
 * Covers the sound table read from JSON and the playing of real effects. Two cases parse small
 * tables in memory: one follows a lookup through its fallbacks, the other checks that an error
 * names the faulty entry. The last case takes the audio module from setup through playing to
 * shutdown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/util/SoundTable.h"
#include "app/util/audio.h"

namespace {

using audio::SoundTable;

TEST(SoundTableTest, ZeroIsSilenceAndRowsFallBackToTheirDefaults) {
    std::string error;
    auto table = SoundTable::parse(R"({"SoundList": {"day": "day.mp3"},
        "UIBind": {"A": {"onGo": "go.mp3", "onHush": 0, "default": "a.mp3"},
                   "B": {"onOK": "ok.mp3"},
                   "Quiet": {"default": 0},
                   "default": "click.mp3"}})",
                                   &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->fileOf("day"), "day.mp3");
    EXPECT_FALSE(table->fileOf("night"));
    struct Case {
        const char* screen;
        const char* key;
        const char* sound;
    };
    // A has no onX and falls back to its own default, a.mp3; B has no default, so the table's
    // click.mp3 answers. The 0 in Quiet counts as found: it gives an empty string and the search
    // ends there.
    for (const Case& c :
         {Case{"A", "onGo", "go.mp3"}, Case{"A", "onHush", ""}, Case{"A", "onX", "a.mp3"},
          Case{"B", "onX", "click.mp3"}, Case{"Quiet", "onX", ""}, Case{"None", "onX", "click.mp3"}}) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.key);
        EXPECT_EQ(table->uiSound(c.screen, c.key), c.sound);
    }
    auto noDefault = SoundTable::parse(R"({"SoundList": {}, "UIBind": {}})");
    ASSERT_TRUE(noDefault);
    // With no default at any level there is no value, which is different from the empty string
    // that means silence.
    EXPECT_FALSE(noDefault->uiSound("A", "onGo"));
}

TEST(SoundTableTest, ErrorsNameTheEntryAtFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The number 1 is refused as a sound, although 0 is accepted in the case above.
    const Case cases[] = {
        {"[]", "the table must be an object"},
        {R"({"UIBind": {}})", "SoundList"},
        {R"({"SoundList": {"day": 3}, "UIBind": {}})", "SoundList.day"},
        {R"({"SoundList": {}})", "UIBind"},
        {R"({"SoundList": {}, "UIBind": {"A": {"onGo": 1}}})", "UIBind.A.onGo"},
        {R"({"SoundList": {}, "UIBind": {"A": "x.mp3"}})", "UIBind.A"},
        {R"({"SoundList": {}, "UIBind": {"default": ""}})", "UIBind.default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(SoundTable::parse(c.json, &error));
        // Looks only for the entry's path, so the wording around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The real audio engine on the dummy device: the shipped files decode and play.
TEST(AudioEngineSmokeTest, ShippedEffectsPlayThroughTheEngine) {
    audio::setup();
    EXPECT_GT(audio::playEffect("anjian.mp3"), 0);
    audio::playInfo("melee");
    EXPECT_GT(audio::getSoundInfo("melee")->id, 0);
    audio::stopInfo("melee");
    audio::shutdown();
    EXPECT_EQ(audio::playEffect("anjian.mp3"), -1) << "nothing sounds after shutdown";
}

}  // namespace
