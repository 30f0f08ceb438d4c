#pragma once
// The game's sounds over the audio engine: effects by file, named sounds from
// the sound table (music and ambience with delay and repetition, started and
// stopped by name), and the click sound of each control. One switch turns all
// sound off. Files lie below "Sound/"; the table names them ".mp3", and a name
// missing as ".mp3" is looked up as ".ogg", then ".wav" (the files we ship are
// synthesised WAV files).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/util/SoundTable.h"

namespace audio {

// Seconds: a fixed number, or a range of whole seconds drawn anew at each use.
class Seconds {
public:
    Seconds(double seconds = 0) : fixed_(seconds) {}
    // From min to max, both included.
    static Seconds between(int64_t min, int64_t max) {
        Seconds s;
        s.range_ = std::pair(min, max);
        return s;
    }
    double fixed() const { return fixed_; }
    const std::optional<std::pair<int64_t, int64_t>>& range() const { return range_; }

private:
    double fixed_ = 0;
    std::optional<std::pair<int64_t, int64_t>> range_;
};

// A named sound and how it plays; `file`, `id` and `cnt` are kept by audio.
struct SoundInfo {
    std::string name;   // a SoundList name, or else a file name below "Sound/"
    Seconds delay;      // before the first play
    int loop = -1;      // 0: for ever; n > 0: n plays in all; negative: once
    Seconds loopdelay;  // between the end of one counted play and the next
    std::string file;   // the file the name resolved to
    int id = -1;        // the audio engine's id of the current play; -1: none
    int cnt = 0;        // plays finished so far
};
using Sound = std::shared_ptr<SoundInfo>;

// What the named-sound calls take: a name (one immediate play) or a record.
class SoundRef {
public:
    SoundRef(std::string name) : name_(std::move(name)) {}
    SoundRef(const char* name) : name_(name ? name : "") {}
    // A record given by value becomes a new shared record.
    SoundRef(SoundInfo info) : record_(std::make_shared<SoundInfo>(std::move(info))) {}
    SoundRef(Sound record) : record_(std::move(record)) {}

    const std::string& name() const { return record_ ? record_->name : name_; }
    const Sound& record() const { return record_; }

private:
    std::string name_;
    Sound record_;
};

// The audio engine as sounds drive it. The game uses the real engine; tests and
// silent runs install their own.
class Player {
public:
    virtual ~Player() = default;
    // Starts the file (a name below the search roots); its id, or -1 when nothing plays.
    // onFinish runs on the loop thread when a one-time play ends by itself.
    virtual int play(const std::string& file, bool loop, std::function<void()> onFinish) = 0;
    // Stops one play, which then never calls back.
    virtual void stop(int id) = 0;
    // Stops every play.
    virtual void stopAll() = 0;
};

// Start-up step: reads the sound table "Sound/SoundList.json", switches sound
// on with nothing playing, and plays through the given player, or else through
// the audio engine on the audio device.
void setup(std::unique_ptr<Player> player = nullptr);
// Drops the player (closing the device); nothing sounds until the next setup().
// Called before the window system shuts down.
void shutdown();
// The table in use (empty before setup()).
const SoundTable& table();

// The path below the search roots of a file name: "Sound/<file>", or for a
// missing ".mp3" the same name as ".ogg" or ".wav"; nothing when none exists.
std::optional<std::string> findFile(const std::string& file);

// The record of a sound: the one last started under its name while it is
// playing, else the given record (not a copy) or a new one-play record for a
// name, with `file` resolved and `id` cleared. Null for an empty name.
Sound getSoundInfo(const SoundRef& sound);
// The seconds of a fixed value; a random whole number of a range.
double getTime(const Seconds& time);

// Plays the file below "Sound/" once; its id, or -1 when sound is off or
// nothing plays. onFinish runs when the play ends by itself.
int playEffect(const std::string& file, std::function<void()> onFinish = {});
// Stops a play; -1 (a play that never started) is ignored.
void stopEffect(int id);

// Starts a named sound after its delay, playing it `loop` times (see SoundInfo).
// The waits run on the running scene: replacing the scene drops them. Starting
// a name again reuses its playing record and restarts its count.
void playInfo(const SoundRef& sound);
// Stops a named sound: its current play, and any play still waiting to start.
void stopInfo(const SoundRef& sound);
// Plays the click sound of a control (or wait key) of a screen, as the table says.
void playUI(const std::string& screen, const std::string& key);

// Switches all sound on or off; off stops every play at once.
void enable(bool on);
bool isEnabled();

}  // namespace audio
