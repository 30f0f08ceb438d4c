/*
 * Follows the settings record held in mdr::data() into its stored text and back, together with the
 * audio switch, the current language and the events that go with a change. The fixture supplies
 * access to the stored text, the console lines and the event counts. Tests put values that differ
 * from the defaults into memory or into the store first, so that a load or save that does nothing
 * is noticed. The order of effects matters: a language change is announced before it is stored, a
 * sound change after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/RomJson.h"
#include "app/util/EventIds.h"
#include "support/models/LastingFixture.h"

namespace {

using models_test::LastingFixture;
using Json = engine::json::Json;

class SettingsSaveTest : public LastingFixture {};

// Every field set, so a round trip shows each one.
mdr::RomData everyField() {
    // The settings differ from the defaults (true, "cn"), so a field lost on the way cannot pass
    // as a default.
    mdr::RomData d;
    d.settings = {false, "tn"};
    // Flags and a text share this map, and one flag is false: the trip must keep a false mark as
    // an entry and not treat it as absent.
    d.achievement.things = mdr::Marks{{"kill1", true}, {"kill100", false}, {"time", std::string("night")}};
    d.achievement.value = mdr::Counters{{"kill", 120}, {"melee", 2.5}};
    d.reward = {{"AdReward", {3, 1700000000}}, {"pack", {1, -1}}};
    d.evaluate.isEvaluate = true;
    d.isClickMoreGame = true;
    d.isClickMoreGameTime = 1700000123;
    d.pelmora = mdr::PortalRecord{true, "u-42", false, 2, "a@b.c"};
    d.quarnexbi = mdr::BiRecord{true};
    d.statistics = std::set<std::string, std::less<>>{"Login_New", "First_Entry"};
    return d;
}

TEST_F(SettingsSaveTest, AFirstStartHasTheDefaultsAndWritesNothing) {
    // Dirty values first, so the defaults seen below must have been set by init.
    mdr::data().settings = {false, "en"};
    mdr::init();
    const mdr::RomData& d = mdr::data();
    EXPECT_EQ(d.settings, (mdr::Settings{true, "cn"}));
    EXPECT_TRUE(d.reward.empty());
    EXPECT_EQ(d.evaluate, mdr::Evaluate{});
    // Progress is present but empty after a first start. That differs from loading an old text
    // without progress, which leaves it unset.
    EXPECT_EQ(d.achievement.things, mdr::Marks{});
    EXPECT_EQ(d.achievement.value, mdr::Counters{});
    EXPECT_TRUE(audio::isEnabled());
    EXPECT_EQ(lang::current(), "cn");
    EXPECT_FALSE(mdr::isHasSaveData());
    EXPECT_EQ(stored(), "");
}

TEST_F(SettingsSaveTest, ASaveLoadsBackFieldForFieldUnderItsFieldNames) {
    mdr::data() = everyField();
    ASSERT_TRUE(mdr::save());
    ASSERT_TRUE(mdr::isHasSaveData());

    const Json text = storedJson();
    // The names are checked in the text itself, because a round trip would still pass if save and
    // load both used a new name, while texts already stored would lose the field.
    for (const char* field : {"settings", "achievement", "reward", "evaluate", "isClickMoreGame",
                              "isClickMoreGameTime", "pelmora", "quarnexbi", "statistics"}) {
        EXPECT_TRUE(text.contains(field)) << field;
    }
    EXPECT_EQ(text["settings"], (Json{{"sound", false}, {"lang", "tn"}}));
    EXPECT_EQ(text["achievement"]["things"]["time"], "night");
    EXPECT_EQ(text["reward"]["AdReward"], (Json{{"count", 3}, {"time", 1700000000}}));
    EXPECT_EQ(text["quarnexbi"], (Json{{"register", true}}));
    // In memory this is a set of names; in the text it is a map from each name to true.
    EXPECT_EQ(text["statistics"]["Login_New"], true);

    // The comparison below must not see the record that was just saved from memory, or it would
    // pass even if load read nothing.
    mdr::install(nullptr);
    EXPECT_TRUE(mdr::load());
    EXPECT_EQ(mdr::data(), everyField());
    EXPECT_FALSE(audio::isEnabled()) << "the audio follows the loaded switch";
    EXPECT_EQ(lang::current(), "tn");
}

TEST_F(SettingsSaveTest, LoadingReplacesTheNamedFieldsAndKeepsTheOthers) {
    // The bridge registry creates the portal record at start-up without saving it.
    mdr::data().pelmora = mdr::PortalRecord{};
    // Two different gaps: lang is missing inside a record that is given, so it falls back to "cn";
    // pelmora is missing altogether, so the record in memory stays.
    storeText(R"({"settings":{"sound":false},"reward":{"AdReward":{"count":2,"time":7}},"unknown":1})");
    EXPECT_TRUE(mdr::load());
    const mdr::RomData& d = mdr::data();
    EXPECT_EQ(d.settings, (mdr::Settings{false, "cn"})) << "a record replaces the field as a whole";
    EXPECT_EQ(d.reward.at("AdReward"), (mdr::RewardEntry{2, 7}));
    EXPECT_TRUE(d.pelmora.has_value());
    EXPECT_FALSE(d.achievement.things) << "an old text without progress leaves it to the game save";
    EXPECT_FALSE(d.achievement.value);
}

TEST_F(SettingsSaveTest, FieldsOfTheWrongKindAreSkippedAndTheRestIsRead) {
    storeText(R"({"settings":{"sound":"off","lang":"xx"},
                  "achievement":{"things":{"kill1":true,"bad":5},"value":{"kill":3,"run":"many"}},
                  "reward":{"AdReward":{"count":"two","time":5},"bad":3},
                  "isClickMoreGame":1,"evaluate":[true]})");
    EXPECT_TRUE(mdr::load());
    const mdr::RomData& d = mdr::data();
    EXPECT_EQ(d.settings, (mdr::Settings{true, "cn"})) << "an unknown language code would blank every text";
    EXPECT_EQ(d.achievement.things, (mdr::Marks{{"kill1", true}}));
    EXPECT_EQ(d.achievement.value, (mdr::Counters{{"kill", 3}}));
    // An entry with one bad field is kept: count "two" falls back to 1 beside the readable time 5.
    // An entry that is no record at all, like "bad", is dropped whole.
    EXPECT_EQ(d.reward, (std::map<std::string, mdr::RewardEntry, std::less<>>{{"AdReward", {1, 5}}}));
    // The number 1 is not taken for true.
    EXPECT_FALSE(d.isClickMoreGame);
    EXPECT_EQ(d.evaluate, mdr::Evaluate{});
    // The eight are sound, lang, the mark "bad", the counter "run", the reward's count, the reward
    // "bad", isClickMoreGame and evaluate. Another wrong field in the text changes this number.
    EXPECT_EQ(console.size(), 8u) << "one console line per skip";
}

TEST_F(SettingsSaveTest, AnUnreadableSaveGivesTheDefaultsWithTheLanguageSetAndIsKept) {
    // The texts are cut short, of the wrong kind at the top, or hold a number beyond the range of
    // a double (1e999). Keep "null" last, since the final check of this test expects it as the
    // copy.
    for (const std::string bad :
         {"{\"settings\":", "[1,2]", "42", "\"text\"", "{\"settings\":{\"sound\":1e999}}",
          "{\"settings\":{\"lang\":\"cn\"},\"mail\":\"hidden@example.org", "null"}) {
        SCOPED_TRACE(bad);
        mdr::data().settings = {false, "tn"};  // what an earlier load left in memory
        mdr::data().achievement = {};
        storeText(bad);
        // Emptied in each round, so the copy checked below was made by this load and not by an
        // earlier one.
        storeText("", mdr::kUnreadableKey);
        EXPECT_FALSE(mdr::load());
        EXPECT_EQ(mdr::data().settings, (mdr::Settings{true, "cn"}));
        EXPECT_EQ(lang::current(), "cn");
        EXPECT_TRUE(audio::isEnabled());
        EXPECT_EQ(mdr::data().achievement.things, mdr::Marks{});
        EXPECT_EQ(stored(mdr::kUnreadableKey), bad);
        EXPECT_EQ(stored(), bad) << "nothing is written until the next change";
    }
    // One of the texts contains a mail address. Console lines may report the failure but must not
    // quote the save.
    for (const std::string& line : console) EXPECT_EQ(line.find("hidden"), std::string::npos) << line;
    // The sound is already on after the failed load, so this also shows that setting an unchanged
    // value still writes the save.
    mdr::setSound(true);
    EXPECT_EQ(storedJson()["settings"]["sound"], true);
    EXPECT_EQ(stored(mdr::kUnreadableKey), "null") << "the copy outlives the next save";
}

TEST_F(SettingsSaveTest, SetLanguageAnnouncesBeforeStoringAndCyclesThroughTheSettings) {
    std::string storedDuringEvent;
    std::string currentDuringEvent;
    // The listener runs inside setLanguage and records what it can see at that moment: the new
    // language is already current, the stored text still the old one.
    event::addEvent(event::onLanguage, [&](engine::EventCustom&) {
        storedDuringEvent = stored();
        currentDuringEvent = lang::current();
    });
    mdr::setLanguage("en");
    EXPECT_EQ(count(::event::onLanguage.name), 1);
    EXPECT_EQ(currentDuringEvent, "en");
    EXPECT_EQ(storedDuringEvent, "") << "the event comes before the save";
    EXPECT_EQ(storedJson()["settings"]["lang"], "en");

    EXPECT_EQ(lang::next(), "tn") << "the language cycle switches the settings";
    EXPECT_EQ(storedJson()["settings"]["lang"], "tn");
    EXPECT_EQ(count(::event::onLanguage.name), 2);

    mdr::setLanguage("de");
    EXPECT_EQ(mdr::data().settings.lang, "tn");
    EXPECT_EQ(count(::event::onLanguage.name), 2) << "an unknown code is refused";
    // The single line belongs to the refused "de"; the accepted changes print nothing.
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(SettingsSaveTest, SetSoundSwitchesTheAudioSavesThenAnnounces) {
    Json storedDuringEvent;
    // Each call overwrites the captured text, so it has to be checked before the sound is switched
    // a second time.
    event::addEvent(event::onSound, [&](engine::EventCustom&) { storedDuringEvent = storedJson(); });
    mdr::setSound(false);
    EXPECT_FALSE(audio::isEnabled());
    EXPECT_FALSE(mdr::data().settings.sound);
    EXPECT_EQ(storedDuringEvent["settings"]["sound"], false) << "saved before the event";
    EXPECT_EQ(count(::event::onSound.name), 1);
    mdr::setSound(true);
    EXPECT_TRUE(audio::isEnabled());
    EXPECT_EQ(storedJson()["settings"]["sound"], true);
}

TEST_F(SettingsSaveTest, WithoutLanguageChoiceLoadingForcesChinese) {
    const std::string english = R"({"settings":{"sound":true,"lang":"en"}})";
    storeText(english);
    mdr::setMultiLanguage(true);
    EXPECT_TRUE(mdr::load());
    EXPECT_EQ(lang::current(), "en");
    EXPECT_EQ(count(::event::onLanguage.name), 0);
    // With the choice allowed, loading neither announces nor rewrites: the text stays the same to
    // the byte.
    EXPECT_EQ(stored(), english);

    // The same stored text is loaded again, now with the choice off. This time load changes the
    // language itself, so it also announces once and writes "cn" back.
    mdr::setMultiLanguage(false);
    EXPECT_TRUE(mdr::load());
    EXPECT_EQ(lang::current(), "cn");
    EXPECT_EQ(count(::event::onLanguage.name), 1);
    EXPECT_EQ(storedJson()["settings"]["lang"], "cn");
}

TEST_F(SettingsSaveTest, NoPasswordReachesEitherSave) {
    // An old or tampered text that carries passwords where the portal's record is.
    storeText(R"({"pelmora":{"userId":"u1","email":"a@b.c","passwd":"hunter2","password":"hunter2"},
                  "password":"hunter2"})");
    ASSERT_TRUE(mdr::load());
    mdt::resetPortalForm();
    mdt::data().pelmora->email = "a@b.c";
    // A second way in: "hunter2" comes from the stored text, "s3cret" from the form in memory.
    // Neither may reach a save.
    mdt::data().pelmora->passwd = "s3cret";
    ASSERT_TRUE(mdr::save());
    ASSERT_TRUE(mdl::save(mdl::GameSave{}));

    for (const std::string& text : {stored(), stored(mdl::saveKey())}) {
        // An empty text would pass the searches below without proving anything.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
        EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
        // The shared beginning of "passwd" and "password" catches either field name, even with a
        // blank value.
        EXPECT_EQ(text.find("passw"), std::string::npos) << text;
    }
    // Full equality also shows that fields of the record that were never set are left out of the
    // text.
    EXPECT_EQ(storedJson()["pelmora"], (Json{{"userId", "u1"}, {"email", "a@b.c"}}));
}

}  // namespace
