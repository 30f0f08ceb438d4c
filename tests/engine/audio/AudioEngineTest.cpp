/*
 * Plays generated sound files through the audio engine and checks ids, stopping, end callbacks,
 * looping and the behavior when a file or the device fails. The dummy driver, used unless the
 * caller chose another, plays in real time, so cases that wait for an end step the director
 * through stepUntil, and callbacks arrive during those steps. An unmuted engine holds the device
 * while it lives, and a second one beside it is muted, so cases create their engine locally and
 * let it close before the next opens.
 */
#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SoundFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace {

using engine::AudioEngine;
using testing_audio::SoundFixture;

// Console lines written while it lives.
class LogCapture {
public:
    // The sink holds a pointer to this object, so the destructor has to take it out before the
    // lines are gone.
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Leaves no sink rather than bringing back an earlier one, so two captures must not overlap.
    ~LogCapture() { engine::log::setSink({}); }
    std::vector<std::string> lines;
};


// Provides a file of 3 s that outlasts the checks made on it, and one of 40 ms that ends by itself
// within a few steps.
class AudioEngineTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        writeWav("long.wav", 3000);
        writeWav("short.wav", 40);
    }
};

TEST_F(AudioEngineTest, PlayIdsAreUniqueAndIncreasingAcrossEngines) {
    // Kept outside the loop, so the second engine's ids must go on from the first one's. An id
    // kept from a closed engine can then not match a later play.
    int last = 0;
    for (int round = 0; round < 2; ++round) {
        AudioEngine audio;
        ASSERT_FALSE(audio.muted());
        for (bool loop : {false, true, false, true}) {
            const int id = audio.play("long.wav", loop);
            EXPECT_GT(id, last);
            last = id;
        }
    }
}

TEST_F(AudioEngineTest, StoppingOnePlayLeavesTheOtherPlaying) {
    // Loops stream on the music path when it is free, else take a channel like effects.
    struct Case {
        bool firstLoops, secondLoops;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "loops: " << c.firstLoops << "," << c.secondLoops);
        // A new engine for each combination, so the music path is free again when the first play
        // starts.
        AudioEngine audio;
        const int first = audio.play("long.wav", c.firstLoops);
        const int second = audio.play("long.wav", c.secondLoops);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        audio.stop(first);
        EXPECT_FALSE(audio.isPlaying(first));
        EXPECT_TRUE(audio.isPlaying(second));
        audio.stop(second);
        EXPECT_FALSE(audio.isPlaying(second));
    }
}

TEST_F(AudioEngineTest, StopOfMinusOneOrUnknownIdsLeavesPlaysAlone) {
    AudioEngine audio;
    const int effect = audio.play("long.wav");
    const int music = audio.play("long.wav", true);
    // The ids cover -1, which a failed play returns and callers may pass straight back, then 0,
    // one not handed out yet, and the negative of a live one.
    for (int id : {-1, 0, effect + 1000, -effect}) audio.stop(id);
    EXPECT_TRUE(audio.isPlaying(effect));
    EXPECT_TRUE(audio.isPlaying(music));
}

TEST_F(AudioEngineTest, FinishCallbackArrivesOnTheLoopThread) {
    AudioEngine audio;
    // Empty until the callback runs, so it tells both whether the callback came and on which
    // thread. The expected thread is this one, because stepUntil steps the director here.
    std::optional<std::thread::id> calledOn;
    const int id = audio.play("short.wav", false, [&] { calledOn = std::this_thread::get_id(); });
    ASSERT_GT(id, 0);
    ASSERT_TRUE(stepUntil([&] { return calledOn.has_value(); }));
    EXPECT_EQ(*calledOn, std::this_thread::get_id());
    EXPECT_FALSE(audio.isPlaying(id));
}

TEST_F(AudioEngineTest, EveryEndedPlayCallsItsOwnCallbackOnce) {
    AudioEngine audio;
    std::vector<int> ended;
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, so each callback reports its own play.
        ids.push_back(audio.play("short.wav", false, [&ended, i] { ended.push_back(i); }));
    }
    ASSERT_TRUE(stepUntil([&] { return ended.size() == 5; }));
    // Plays of equal length may end in any order, so the order is not compared. A callback that
    // came twice in place of another would still show as a duplicate.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(AudioEngineTest, StoppedPlaysNeverCallBack) {
    // Each way of stopping, then a play left to end by itself: by the time its
    // callback comes, a stray callback of the stopped play would have come too.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "stopAll" : "stop");
        AudioEngine audio;
        bool stoppedCalled = false;
        bool laterCalled = false;
        const int stopped = audio.play("short.wav", false, [&] { stoppedCalled = true; });
        if (all) {
            audio.stopAll();
        } else {
            audio.stop(stopped);
        }
        // Same file and started later, so it ends after the stopped play would have.
        audio.play("short.wav", false, [&] { laterCalled = true; });
        ASSERT_TRUE(stepUntil([&] { return laterCalled; }));
        // Gives a callback that was queued late two more frames to turn up.
        engine::director().stepFrames(2);
        EXPECT_FALSE(stoppedCalled);
    }
}

TEST_F(AudioEngineTest, LoopsOutlastTheirFile) {
    AudioEngine audio;
    // The first loop takes the free music path and the second has to use a channel, so both ways
    // of looping are covered.
    const int music = audio.play("short.wav", true);
    const int channelLoop = audio.play("short.wav", true);
    bool ended = false;
    audio.play("short.wav", false, [&] { ended = true; });
    // By the time a one-time play of the same length has ended twice over, loops still sound.
    ASSERT_TRUE(stepUntil([&] { return ended; }));
    ended = false;
    audio.play("short.wav", false, [&] { ended = true; });
    ASSERT_TRUE(stepUntil([&] { return ended; }));
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(channelLoop));
}

TEST_F(AudioEngineTest, MoreEffectsThanChannelsAllPlay) {
    AudioEngine audio;
    std::vector<int> ids;
    // All plays are started before any is checked, so a late one that took the channel of an
    // earlier one would be noticed. The long file keeps the first from ending in the meantime.
    for (int i = 0; i < 40; ++i) ids.push_back(audio.play("long.wav"));
    for (int id : ids) {
        ASSERT_GT(id, 0);
        EXPECT_TRUE(audio.isPlaying(id));
    }
}

TEST_F(AudioEngineTest, MissingOrUndecodableFileIsOneLineAndNoPlay) {
    // A file that exists but cannot be decoded, as opposed to nowhere.wav, which does not exist.
    writeRaw("broken.wav", "RIFF, but not really");
    AudioEngine audio;
    for (const char* name : {"nowhere.wav", "broken.wav"}) {
        for (bool loop : {false, true}) {
            SCOPED_TRACE(name);
            // Made anew for each play, so every failure must log its own line, even when the same
            // file failed just before.
            LogCapture log;
            EXPECT_EQ(audio.play(name, loop), -1);
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
        }
    }
}

TEST_F(AudioEngineTest, WithoutADeviceOneLineThenSilence) {
    LogCapture log;
    // Must be set before the engine is created, since creating it opens the device. The capture
    // above also comes first, to catch the line logged for the failure.
    testing_support::ScopedEnv driver("SDL_AUDIODRIVER", "wh-no-such-driver");
    AudioEngine audio;
    EXPECT_TRUE(audio.muted());
    EXPECT_EQ(audio.play("long.wav"), -1);
    // The callback fails the test if it is ever called, as a play that did not start has no end to
    // report.
    EXPECT_EQ(audio.play("long.wav", true, [] { FAIL(); }), -1);
    EXPECT_EQ(audio.play("nowhere.wav"), -1);
    audio.stop(-1);
    audio.stop(1);
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(1));
    engine::director().stepFrames(3);
    // Counted over the whole case: neither the refused plays nor the missing file may add to the
    // one line about the device.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AudioEngineTest, ASecondEngineStaysMutedAndLeavesTheFirstAlone) {
    AudioEngine first;
    const int id = first.play("long.wav");
    {
        LogCapture log;
        AudioEngine second;
        EXPECT_TRUE(second.muted());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Checked after the second engine is destroyed, so closing a muted engine must not shut the
    // device that the first one is using.
    EXPECT_TRUE(first.isPlaying(id));
}

}  // namespace

namespace {

// The shipped sounds (written by tools/make_sounds.py) all decode; the sound
// table beside them is not a sound.
TEST(ShippedSoundsTest, EverySoundFileUnderSoundPlays) {
    // This test has no fixture, because it needs the real resources rather than a temporary root.
    // It therefore picks the driver and resets the director itself, at the start and again at the
    // end.
    testing_audio::useDummyAudioUnlessSet();
    engine::director().reset();
    const std::filesystem::path folder = std::filesystem::path(WH_RESOURCE_ROOT) / "res" / "Sound";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    AudioEngine audio;
    ASSERT_FALSE(audio.muted());
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".wav" && ext != ".ogg" && ext != ".mp3") continue;
        const std::string name = "Sound/" + entry.path().filename().string();
        // A positive id shows that the file was found and decoded. The sound is not waited for.
        EXPECT_GT(audio.play(name), 0) << name;
        ++count;
    }
    // Without this an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(count, 0);
    audio.stopAll();
    engine::director().reset();
}

}  // namespace
