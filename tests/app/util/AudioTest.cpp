/*
 * Checks the game's sound rules against a player that only records what it is asked to do. Calls
 * to audio reach FakePlayer, which writes them to a PlayLog shared with the fixture; the tests
 * read that log, end plays by hand with finish, and let delays pass by stepping frames. A sound's
 * loop value decides its course: 0 leaves the looping to the player, a positive number is a count
 * of plays that audio repeats itself, and the table's -1 for "fight" plays once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/util/audio.h"
#include "engine/base/Random.h"
#include "support/StageFixture.h"

namespace {

// What the fake engine was asked to do; plays end only when a test says so.
struct PlayLog {
    struct Play {
        std::string file;
        bool loop = false;
        // Empty if no notice was asked for, and emptied when the play ends or is stopped, so it is
        // called at most once.
        std::function<void()> onFinish;
        bool stopped = false;
    };
    // Keyed by ids that only grow, so the last entry is the newest play.
    std::map<int, Play> plays;
    std::vector<int> stops;
    int stopAlls = 0;
    // Ids start at 1, which leaves -1 free to mean that there is no play.
    int next = 1;

    // Ends a play by itself, as the engine reports it on the loop thread.
    void finish(int id) {
        // The callback is taken out before it is called, because it may start or stop sounds and
        // so change this entry. A moved-from function has no defined content, hence the clearing;
        // a second finish for the same id then does nothing.
        auto fn = std::move(plays.at(id).onFinish);
        plays.at(id).onFinish = {};
        if (fn) fn();
    }
    int last() const { return plays.empty() ? -1 : plays.rbegin()->first; }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& [id, play] : plays) out.push_back(play.file);
        return out;
    }
};

class FakePlayer final : public audio::Player {
public:
    explicit FakePlayer(std::shared_ptr<PlayLog> log) : log_(std::move(log)) {}
    int play(const std::string& file, bool loop, std::function<void()> onFinish) override {
        const int id = log_->next++;
        log_->plays[id] = {file, loop, std::move(onFinish)};
        return id;
    }
    void stop(int id) override {
        // The request is logged even for an unknown id, so a test can see every stop that audio
        // passes on.
        log_->stops.push_back(id);
        auto it = log_->plays.find(id);
        // A stopped play loses its callback: calling finish on it later cannot set off a repeat.
        if (it != log_->plays.end()) it->second.stopped = true, it->second.onFinish = {};
    }
    void stopAll() override {
        ++log_->stopAlls;
        for (auto& [id, play] : log_->plays) play.stopped = true, play.onFinish = {};
    }

private:
    std::shared_ptr<PlayLog> log_;
};

class AudioTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The player shares the log, so the test can still read it whatever happens to the player
        // that audio now owns.
        audio::setup(std::make_unique<FakePlayer>(log));
    }
    void TearDown() override {
        // The sound system goes first, while the stage it was set up on still exists.
        audio::shutdown();
        StageFixture::TearDown();
    }
    static audio::SoundInfo record(std::string name, int loop, audio::Seconds delay = 0,
                                   audio::Seconds loopdelay = 0) {
        audio::SoundInfo info;
        info.name = std::move(name);
        info.loop = loop;
        info.delay = delay;
        info.loopdelay = loopdelay;
        return info;
    }
    // Sixty frames make a second. Adding 0.5 before the cast rounds to the nearest frame, so that
    // 1.9 seconds are 114 frames even if the product falls a hair short.
    static void seconds(double s) { engine::director().stepFrames(static_cast<int>(s * 60 + 0.5)); }

    std::shared_ptr<PlayLog> log = std::make_shared<PlayLog>();
};

TEST_F(AudioTest, ClickSoundsFollowTheScreenRowsAndDefaults) {
    struct Case {
        const char* screen;
        const char* key;
        const char* played;  // nullptr: silent
    };
    const Case cases[] = {
        {"Home.HomeView", "onGo", "Sound/chumen.wav"},
        {"Home.HomeView", "onBag", "Sound/anjian.wav"},
        {"Toilet.ToiletView", "onShit", "Sound/paibian.wav"},
        {"Well.WellBoxView", "onShower", "Sound/xizao.wav"},
        {"Dialog.CookDialog", "onOK", "Sound/huoduipengren.wav"},
        {"Bag.BagView", "onClose", "Sound/anjian.wav"},
        {"Dialog.WaitDialog", "sleep", "Sound/shuijiaodutiao.wav"},
        {"Dialog.WaitDialog", "addAlco", "Sound/niangjiuniangjiutong.wav"},
        {"Dialog.WaitDialog", "cook", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.key);
        // Plays pile up over the cases, so each case is judged by what it adds; a silent one must
        // add nothing.
        const size_t before = log->plays.size();
        audio::playUI(c.screen, c.key);
        if (c.played) {
            ASSERT_EQ(log->plays.size(), before + 1);
            EXPECT_EQ(log->plays.at(log->last()).file, c.played);
            EXPECT_FALSE(log->plays.at(log->last()).loop);
        } else {
            EXPECT_EQ(log->plays.size(), before);
        }
    }
}

TEST_F(AudioTest, EveryFileOfTheTableIsShipped) {
    for (const char* name : {"eat", "drink", "night", "day", "melee", "shoot", "magic", "injure", "cover",
                             "main", "fight", "dungeon"}) {
        SCOPED_TRACE(name);
        // Two lookups in a row: the table turns a name into a file name, and findFile turns that
        // into the path of a shipped file.
        std::optional<std::string> file = audio::table().fileOf(name);
        ASSERT_TRUE(file);
        EXPECT_TRUE(audio::findFile(*file)) << *file;
    }
    EXPECT_EQ(audio::findFile("cover.mp3"), "Sound/cover.wav") << "a missing .mp3 is found as .wav";
    EXPECT_EQ(audio::findFile("click.wav"), "Sound/click.wav");
    EXPECT_FALSE(audio::findFile("nothing.mp3"));
}

TEST_F(AudioTest, RecordsComeFromTheTableOrThePlayingList) {
    audio::Sound fresh = audio::getSoundInfo("fight");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->file, "fight.mp3");
    EXPECT_EQ(fresh->loop, -1);
    EXPECT_EQ(audio::getSoundInfo("door.mp3")->file, "door.mp3") << "a name outside the list is a file name";
    EXPECT_FALSE(audio::getSoundInfo(""));

    auto given = std::make_shared<audio::SoundInfo>(record("day", 3));
    EXPECT_EQ(audio::getSoundInfo(given), given) << "a record is used itself";
    audio::playInfo(given);
    // The same pointer comes back, so the name now leads to the record that was played and not to
    // a fresh one from the table.
    EXPECT_EQ(audio::getSoundInfo("day"), given) << "a playing name answers its stored record";
}

TEST_F(AudioTest, ANameStringPlaysOnceAtOnce) {
    audio::playInfo("fight");
    ASSERT_EQ(log->files(), std::vector<std::string>{"Sound/fight.wav"});
    const auto& play = log->plays.at(log->last());
    EXPECT_FALSE(play.loop);
    EXPECT_FALSE(play.onFinish) << "a single play needs no repeat step";
}

TEST_F(AudioTest, LoopZeroLoopsUntilStopped) {
    // Looping is handed to the player as a flag, so ten seconds later there is still just the one
    // play, and stopping the name stops its id.
    audio::playInfo(record("fight", 0));
    const int id = log->last();
    EXPECT_TRUE(log->plays.at(id).loop);
    seconds(10);
    EXPECT_EQ(log->plays.size(), 1u);
    audio::stopInfo("fight");
    EXPECT_EQ(log->stops, std::vector<int>{id});
}

TEST_F(AudioTest, ACountedLoopPlaysItsTimesWithTheLoopDelayBetween) {
    audio::playInfo(record("day", 3, 0, 2));
    // The first play starts at once. After each finish, 1.9 seconds bring nothing and the
    // remaining 0.1 starts the next play, except after the third, when the count is used up.
    for (int play = 1; play <= 3; ++play) {
        SCOPED_TRACE(play);
        ASSERT_EQ(log->plays.size(), static_cast<size_t>(play));
        log->finish(log->last());
        seconds(1.9);
        EXPECT_EQ(log->plays.size(), static_cast<size_t>(play)) << "no play before the loop delay";
        seconds(0.1);
    }
    EXPECT_EQ(log->plays.size(), 3u);
    // cnt counts the plays that have ended, not those started: it is still 0 while a first play is
    // sounding.
    EXPECT_EQ(audio::getSoundInfo("day")->cnt, 3);
}

TEST_F(AudioTest, DelayRangesDrawWholeSeconds) {
    // A fixed seed makes the 50 draws the same on every run. The range includes both ends, and a
    // plain number such as 0.25 is returned as it is.
    engine::random().seed(7);
    for (int i = 0; i < 50; ++i) {
        const double s = audio::getTime(audio::Seconds::between(1, 3));
        EXPECT_TRUE(s == 1 || s == 2 || s == 3) << s;
    }
    EXPECT_EQ(audio::getTime(0.25), 0.25);
    EXPECT_EQ(audio::getTime({}), 0);
}

TEST_F(AudioTest, AStoppedSoundNeverStartsLater) {
    struct Case {
        const char* name;
        bool firstPlayDone;  // stopped during the loop delay rather than the first delay
    };
    for (const Case c : {Case{"waiting for its first delay", false}, Case{"waiting between plays", true}}) {
        SCOPED_TRACE(c.name);
        log->plays.clear();
        // The first case waits 2 seconds before its only chance to play and is stopped with no
        // play made. The second plays at once, is finished, and is stopped during the 2 seconds
        // before its repeat.
        audio::playInfo(record("cover", 2, c.firstPlayDone ? 0 : 2, 2));
        if (c.firstPlayDone) log->finish(log->last());
        const size_t before = log->plays.size();
        audio::stopInfo("cover");
        // Longer than either wait, so a timer left running would show up as an extra play.
        seconds(5);
        EXPECT_EQ(log->plays.size(), before);
    }
}

TEST_F(AudioTest, AWaitingSoundIsDroppedWithItsScene) {
    audio::playInfo(record("night", 0, 1));
    // The one-second delay was waiting on the old scene and goes with it, so the sound never
    // starts.
    engine::director().replaceScene(engine::Node::create());
    seconds(3);
    EXPECT_TRUE(log->plays.empty());
}

TEST_F(AudioTest, StartingANameAgainReusesItsRecordAndCutsItsOldLoop) {
    audio::playInfo(record("main", 0));
    const int first = log->last();
    audio::playInfo("main");  // a plain name: the stored record (loop 0) is reused
    ASSERT_EQ(log->plays.size(), 2u);
    EXPECT_TRUE(log->plays.at(log->last()).loop);
    EXPECT_EQ(log->stops, std::vector<int>{first}) << "the older loop would otherwise sound for ever";
    audio::stopInfo("main");
    // The second stop names only the newer play: the record follows its latest id, and the older
    // one is not stopped twice.
    EXPECT_EQ(log->stops, (std::vector<int>{first, log->last()}));
}

TEST_F(AudioTest, RestartingACountedSoundStopsThePlayStillSounding) {
    audio::playInfo(record("day", 3, 0, 2));
    const int sounding = log->last();
    audio::playInfo("day");
    ASSERT_EQ(log->plays.size(), 2u);
    EXPECT_EQ(log->stops, std::vector<int>{sounding});
    EXPECT_EQ(audio::getSoundInfo("day")->cnt, 0) << "the count starts again";

    log->finish(log->last());
    // The restarted play has ended and its repeat is still 2 seconds away, so there is no id to
    // stop and the list of stops stays as it was.
    audio::playInfo("day");  // between two plays nothing sounds
    EXPECT_EQ(log->stops, std::vector<int>{sounding});
}

TEST_F(AudioTest, SwitchingOffStopsEverythingAndPlaysNothing) {
    audio::playInfo(record("main", 0));
    audio::enable(false);
    EXPECT_FALSE(audio::isEnabled());
    EXPECT_EQ(log->stopAlls, 1);
    // With sound off, -1 is returned in place of a play id, and stopEffect accepts that value
    // further down without passing it to the player.
    EXPECT_EQ(audio::playEffect("anjian.mp3"), -1);
    audio::enable(false);
    EXPECT_EQ(log->stopAlls, 1) << "switching off again does nothing";

    // A sound started while off has no play; stopping it passes nothing on.
    audio::playInfo(record("fight", 0));
    audio::stopInfo("fight");
    audio::stopEffect(-1);
    EXPECT_TRUE(log->stops.empty());
    // The one play is "main" from before the switch; "fight" never reached the player.
    EXPECT_EQ(log->plays.size(), 1u);

    audio::enable(true);
    EXPECT_GT(audio::playEffect("anjian.mp3"), 0);
}

TEST_F(AudioTest, StoppingANeverPlayedNameDoesNothing) {
    // "dungeon" is in the table but has no play, and the empty name has no record at all; neither
    // may turn into a stop or a stopAll.
    audio::stopInfo("dungeon");
    audio::stopInfo("");
    EXPECT_TRUE(log->stops.empty());
    EXPECT_EQ(log->stopAlls, 0);
}

}  // namespace
