/*
 * Checks how counters complete achievements and what a completion sets off. Progress calls change
 * a counter and then test the listed achievements; one that is met gets its mark in the settings,
 * a toast, a diary line in the game save and a remind event. Counters and marks live in the
 * settings (mdr), claims and the diary in the game save (mdl), so the tests replace or reload one
 * side and look at what the other still holds. The rules of the game save reach the same code
 * through mdl::services(), which works on the installed game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/util/EventIds.h"
#include "support/models/LastingFixture.h"

namespace {

using models_test::LastingFixture;
using Json = engine::json::Json;

class ProgressTest : public LastingFixture {
protected:
    void SetUp() override {
        LastingFixture::SetUp();
        useTables();
        mdr::init();
        // The expected toasts are English, so the language is fixed before anything is announced.
        mdr::setLanguage("en");
        ASSERT_TRUE(mdl::init(save));
        // Drops what starting the game raised, so that the event counts in the tests begin at
        // zero.
        events.clear();
    }

    // The keys of the diary's achievement lines, in order.
    std::vector<std::string> diaryNames() const {
        std::vector<std::string> names;
        for (const mdl::MemoryEntry& entry : save.memory) {
            // Other diary entries are skipped. The first argument of an "achieveDone" line must be
            // a LangText; std::get throws if it holds another type.
            if (entry.key == "achieveDone") names.push_back(std::get<lang::LangText>(entry.args.at(0)).en);
        }
        return names;
    }
    static std::string doneToast(const std::string& name) {
        return "<font color='#33FF0A'>Achievement done: " + name + "</font>";
    }

    mdl::GameSave save;
};

TEST_F(ProgressTest, AChainCompletesOneClaimedStepAtATime) {
    // 120 kills are enough for both kill1 and kill100, yet only the listed step is tested, so a
    // single call cannot run through the chain.
    achievement::updateProgress(save, "kill", 120);
    EXPECT_TRUE(achievement::isCompleted("kill1"));
    EXPECT_FALSE(achievement::isCompleted("kill100")) << "not listed while kill1 is unclaimed";
    EXPECT_EQ(toasts, std::vector<std::string>{doneToast("kill1")});
    EXPECT_EQ(diaryNames(), std::vector<std::string>{"kill1"});
    EXPECT_EQ(count(::event::onRemindChange.name), 1);
    EXPECT_EQ(storedJson()["achievement"]["value"]["kill"], 120) << "the check writes the settings";

    ASSERT_TRUE(achievement::claim(save, "kill1"));
    // Claiming only opens the next step. It takes this new check to compare kill100 with the 120
    // kills already counted.
    achievement::checkComplete(save);
    EXPECT_TRUE(achievement::isCompleted("kill100"));
    EXPECT_FALSE(achievement::isListed(save, "kill1000"));

    ASSERT_TRUE(achievement::claim(save, "kill100"));
    achievement::checkComplete(save);
    EXPECT_FALSE(achievement::isCompleted("kill1000")) << "120 of 500";
    // A key among the marks does not mean completed: a test that falls short stores false, and
    // only true counts.
    EXPECT_EQ(mdr::data().achievement.things->at("kill1000"), mdr::Mark(false)) << "a test that fell short";
    // updateProgress() adds to the counter: 120 + 380 reaches the 500 that kill1000 asks for,
    // whatever its name suggests.
    achievement::updateProgress(save, "kill", 380);
    EXPECT_TRUE(achievement::isCompleted("kill1000"));
    EXPECT_EQ(diaryNames(), (std::vector<std::string>{"kill1", "kill100", "kill1000"}));
}

TEST_F(ProgressTest, AWonFightCountsTheKillTheWeaponTypeAndTheMonster) {
    achievement::updateFightProgress(save, "melee", "robberHead");
    EXPECT_EQ(achievement::counter("kill"), 1);
    EXPECT_EQ(achievement::counter("melee"), 1);
    EXPECT_EQ(achievement::counter("robberHead"), 1);
    for (const char* key : {"kill1", "kill_robberHead", "melee1"})
        EXPECT_TRUE(achievement::isCompleted(key)) << key;

    // With no weapon type only the kill and the monster are counted, so melee stays at 1 while
    // kill goes to 2.
    achievement::updateFightProgress(save, std::nullopt, "wolf");  // bare hands
    EXPECT_EQ(achievement::counter("kill"), 2);
    EXPECT_EQ(achievement::counter("melee"), 1);
    // Without an amount the counter goes up by 1.
    achievement::updateProgress(save, "nothingCounts");
    EXPECT_EQ(achievement::counter("nothingCounts"), 1) << "counters no row names are kept";
}

TEST_F(ProgressTest, ATotalCounterCompletesAndAnnouncesTheProfessionItUnlocks) {
    // A value of 4 leaves food5 open and 5 completes it. The toast for the achievement comes
    // first, then the one for the character it unlocks.
    achievement::setProgress(save, "cook", 4);
    EXPECT_FALSE(achievement::isCompleted("food5"));
    achievement::setProgress(save, "cook", 5);
    EXPECT_TRUE(achievement::isCompleted("food5"));
    EXPECT_EQ(toasts,
              (std::vector<std::string>{doneToast("food5"),
                                        "<font color='#33FF0A'>New character unlocked: Food Junkie</font>"}));
}

TEST_F(ProgressTest, AOneShotCompletionHappensOnceAndAnnouncesNoProfession) {
    achievement::complete(save, "placeall");
    EXPECT_TRUE(achievement::isCompleted("placeall"));
    EXPECT_EQ(toasts, std::vector<std::string>{doneToast("placeall")})
        << "traveller needs it, yet no unlock toast";
    EXPECT_EQ(diaryNames(), std::vector<std::string>{"placeall"});
    EXPECT_EQ(count(::event::onRemindChange.name), 1);
    EXPECT_EQ(storedJson()["achievement"]["things"]["placeall"], true);

    // Again: no toast, no diary line, no save, no event.
    mdr::data().settings.sound = false;  // a change in memory a save would write
    achievement::complete(save, "placeall");
    // The service call needs an installed game, and the repeat is tried by this way as well as by
    // the direct call.
    mdl::install(std::make_shared<mdl::GameSave>(save));
    mdl::services().completeAchievement("placeall");
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(diaryNames().size(), 1u);
    EXPECT_EQ(count(::event::onRemindChange.name), 1);
    EXPECT_EQ(storedJson()["settings"]["sound"], true);

    achievement::complete(save, "g1_75");  // gift rows are never completed
    EXPECT_FALSE(achievement::isCompleted("g1_75"));
    // Unknown keys are ignored like gift rows and leave no mark that reads as completed.
    achievement::complete(save, "noSuchRow");
    EXPECT_FALSE(achievement::isCompleted("noSuchRow"));
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(ProgressTest, TheGameSaveRulesCompleteThroughTheirServices) {
    // The installed game is a copy of the fixture's save, so the diary line has to be looked for
    // in running, not in save.
    auto running = std::make_shared<mdl::GameSave>(save);
    mdl::install(running);
    mdl::services().completeAchievement("placeall");
    EXPECT_TRUE(achievement::isCompleted("placeall"));
    ASSERT_EQ(running->memory.size(), 1u) << "the diary line goes into the running game";
    EXPECT_EQ(mdl::services().language(), "en");
}

TEST_F(ProgressTest, AnnouncementsOfTheClockAreStoredBesideTheMarks) {
    mdl::Services& services = mdl::services();
    // Nothing announced yet is an empty optional, which converts to false.
    EXPECT_FALSE(services.announced("time"));
    services.setAnnounced("time", "night");
    services.setAnnounced("season", "winter");
    EXPECT_EQ(services.announced("time"), "night");
    EXPECT_EQ(services.announced("season"), "winter");
    EXPECT_EQ(storedJson()["achievement"]["things"]["time"], "night") << "a restart must not repeat it";
    // The clock's texts share the map with the completion marks, and a text must not be taken for
    // a completed achievement.
    EXPECT_FALSE(achievement::isCompleted("time"));

    // Throws away the settings in memory, so that what follows can come only from the stored file.
    mdr::install(nullptr);
    ASSERT_TRUE(mdr::load());
    EXPECT_EQ(services.announced("season"), "winter");
    mdl::GameSave next;
    ASSERT_TRUE(mdl::init(next));
    EXPECT_EQ(services.announced("season"), "winter") << "a new game keeps them";
}

TEST_F(ProgressTest, CountersAndMarksSurviveANewGameAndARestartWhileClaimsDoNot) {
    achievement::updateProgress(save, "kill", 150);
    ASSERT_TRUE(achievement::claim(save, "kill1"));
    achievement::checkComplete(save);
    ASSERT_TRUE(achievement::isCompleted("kill100"));
    EXPECT_TRUE(achievement::isListed(save, "kill100"));

    ASSERT_TRUE(mdl::init(save));
    EXPECT_TRUE(save.achievement.click.empty());
    // Its completion mark is still there, but listing goes by the claims in the save, and kill1 is
    // unclaimed again.
    EXPECT_FALSE(achievement::isListed(save, "kill100")) << "the chain opens from its first step again";
    // One and not two: kill100 is completed as well but has to wait until kill1 is claimed.
    EXPECT_EQ(achievement::claimableCount(save, 1), 1) << "kill1 can be claimed anew";

    mdr::install(nullptr);
    ASSERT_TRUE(mdr::load());
    EXPECT_TRUE(achievement::isCompleted("kill1"));
    EXPECT_TRUE(achievement::isCompleted("kill100"));
    EXPECT_EQ(achievement::counter("kill"), 150);
}

TEST_F(ProgressTest, LoadingAnOldGameTakesItsProgressOverOnlyWhenTheSettingsLackIt) {
    mdl::GameSave old = save;
    // The entry "odd" is neither a flag nor a text. The marks have no place for a number, so it is
    // missing from what the first case expects.
    old.achievement.things = Json{{"kill1", true}, {"time", "night"}, {"odd", 3}};
    old.achievement.value = Json{{"kill", 3}};
    ASSERT_TRUE(mdl::save(old));

    struct Case {
        const char* name;
        // An empty optional means the settings never had progress, which differs from having an
        // empty map: only the former lets the game save's progress in.
        std::optional<mdr::Marks> things;  // what the settings hold before the load
        mdr::Marks expect;
        bool takenOver;
    };
    const Case cases[] = {
        {"old settings without progress",
         std::nullopt,
         {{"kill1", true}, {"time", std::string("night")}},
         true},
        {"settings with progress", mdr::Marks{{"food5", true}}, {{"food5", true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marks and counters are set or left out together, and then stored, so that the file and
        // the memory agree before the game is loaded.
        mdr::data().achievement = {c.things,
                                   c.things ? std::optional<mdr::Counters>(mdr::Counters{}) : std::nullopt};
        ASSERT_TRUE(mdr::save());
        mdl::GameSave loaded;
        ASSERT_TRUE(mdl::load(loaded));
        mdl::initupdate(loaded);
        // In the second case the settings win outright: food5 stays alone and kill1 from the old
        // game is not merged in.
        EXPECT_EQ(mdr::data().achievement.things, c.expect);
        if (c.takenOver) {
            EXPECT_EQ(mdr::data().achievement.value, (mdr::Counters{{"kill", 3}}));
            EXPECT_EQ(loaded.achievement.things, Json::object()) << "empty ones stay in the game save";
            EXPECT_EQ(loaded.achievement.value, Json::object());
            // The test does not save again after initupdate(), so finding kill1 in the file shows
            // that initupdate() wrote it. This matters because the game save has just been emptied
            // of it.
            EXPECT_EQ(storedJson()["achievement"]["things"]["kill1"], true)
                << "stored before the game is saved";
        } else {
            // When nothing is taken over, the old progress stays in the game save as it was, "odd"
            // included.
            EXPECT_EQ(loaded.achievement.things, old.achievement.things);
        }
    }

    mdr::data().achievement = {};
    mdl::GameSave fresh;
    mdl::initupdate(fresh);
    // The comparison fails for an empty optional, so the maps must have been created, not merely
    // left out.
    EXPECT_EQ(mdr::data().achievement.things, mdr::Marks{}) << "neither has them: an empty start";
    EXPECT_EQ(mdr::data().achievement.value, mdr::Counters{});
}

}  // namespace
