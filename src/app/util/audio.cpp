#include "app/util/audio.h"

#include <unordered_map>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/storage/FileSystem.h"

namespace audio {

namespace {

constexpr const char* kTableFile = "Sound/SoundList.json";

// The real audio engine behind the Player seam.
class EnginePlayer final : public Player {
public:
    int play(const std::string& file, bool loop, std::function<void()> onFinish) override {
        return engine_.play(file, loop, std::move(onFinish));
    }
    void stop(int id) override { engine_.stop(id); }
    void stopAll() override { engine_.stopAll(); }

private:
    engine::AudioEngine engine_;
};

// A record in the playing list, with the start it belongs to: waits and finish
// callbacks of an older start (or of a stopped one) find another start here and
// do nothing.
struct Playing {
    Sound record;
    uint64_t start = 0;
};

struct State {
    SoundTable table;
    std::unique_ptr<Player> player;
    bool enabled = true;
    std::unordered_map<std::string, Playing> playing;
    uint64_t nextStart = 1;
};

State& state() {
    // Never destroyed: pending callbacks may reach it during exit.
    static State* s = new State();
    return *s;
}

bool isCurrent(const Sound& record, uint64_t start) {
    auto it = state().playing.find(record->name);
    return it != state().playing.end() && it->second.record == record && it->second.start == start;
}

int playFile(const std::string& file, bool loop, std::function<void()> onFinish) {
    State& s = state();
    if (!s.enabled || !s.player) return -1;
    // A missing file goes to the engine as named, which reports it.
    return s.player->play(findFile(file).value_or("Sound/" + file), loop, std::move(onFinish));
}

// Runs fn after the seconds on the running scene, at once for none.
void after(double seconds, std::function<void()> fn) {
    if (!(seconds > 0)) {
        fn();
        return;
    }
    engine::Node* scene = engine::director().runningScene();
    if (!scene) {
        engine::log::warn("audio: no running scene to wait on; the sound is dropped");
        return;
    }
    scene->scheduleOnce(seconds, std::move(fn));
}

void repeatStep(const Sound& record, uint64_t start);

void playStep(const Sound& record, uint64_t start) {
    if (!isCurrent(record, start)) return;
    if (record->loop == 0) {
        record->id = playFile(record->file, true, {});
        return;
    }
    std::function<void()> onFinish;
    if (record->loop > 0) onFinish = [record, start] { repeatStep(record, start); };
    record->id = playFile(record->file, false, std::move(onFinish));
}

void repeatStep(const Sound& record, uint64_t start) {
    if (!isCurrent(record, start)) return;
    record->id = -1;  // nothing sounds until the next play
    ++record->cnt;
    if (record->cnt < record->loop) {
        after(getTime(record->loopdelay), [record, start] { playStep(record, start); });
    }
}

}  // namespace

void setup(std::unique_ptr<Player> player) {
    State& s = state();
    s.player.reset();
    s.playing.clear();
    s.enabled = true;
    s.table = SoundTable();
    if (std::optional<std::string> text = engine::FileSystem::instance().readText(kTableFile)) {
        std::string error;
        if (std::optional<SoundTable> table = SoundTable::parse(*text, &error)) {
            s.table = std::move(*table);
        } else {
            engine::log::error(std::string("audio: ") + kTableFile + ": " + error);
        }
    }
    s.player = player ? std::move(player) : std::make_unique<EnginePlayer>();
}

void shutdown() {
    State& s = state();
    s.player.reset();
    s.playing.clear();
}

const SoundTable& table() {
    return state().table;
}

std::optional<std::string> findFile(const std::string& file) {
    const engine::FileSystem& fs = engine::FileSystem::instance();
    const std::string path = "Sound/" + file;
    if (fs.exists(path)) return path;
    const std::string mp3 = ".mp3";
    if (path.size() > mp3.size() && path.compare(path.size() - mp3.size(), mp3.size(), mp3) == 0) {
        const std::string base = path.substr(0, path.size() - mp3.size());
        for (const char* ext : {".ogg", ".wav"}) {
            if (fs.exists(base + ext)) return base + ext;
        }
    }
    return std::nullopt;
}

Sound getSoundInfo(const SoundRef& sound) {
    const std::string& name = sound.name();
    if (name.empty()) return nullptr;
    State& s = state();
    auto it = s.playing.find(name);
    if (it != s.playing.end()) return it->second.record;
    Sound record = sound.record();
    if (!record) {
        record = std::make_shared<SoundInfo>();
        record->name = name;
    }
    record->file = s.table.fileOf(name).value_or(name);
    record->id = -1;
    return record;
}

double getTime(const Seconds& time) {
    if (const auto& range = time.range()) {
        return static_cast<double>(engine::random().between(range->first, range->second));
    }
    return time.fixed();
}

int playEffect(const std::string& file, std::function<void()> onFinish) {
    return playFile(file, false, std::move(onFinish));
}

void stopEffect(int id) {
    // -1 never names a play; passed on, some engines take it for "every play".
    if (id < 0 || !state().player) return;
    state().player->stop(id);
}

void playInfo(const SoundRef& sound) {
    Sound record = getSoundInfo(sound);
    if (!record) return;
    State& s = state();
    // A play still sounding when its name starts again (a loop, or one of a counted series)
    // would be left sounding with no id to stop it by.
    if (record->id >= 0 && s.playing.count(record->name)) {
        stopEffect(record->id);
        record->id = -1;
    }
    const uint64_t start = s.nextStart++;
    s.playing[record->name] = Playing{record, start};
    record->cnt = 0;
    after(getTime(record->delay), [record, start] { playStep(record, start); });
}

void stopInfo(const SoundRef& sound) {
    Sound record = getSoundInfo(sound);
    if (!record) return;
    State& s = state();
    // Leaving the list cancels a first play or a repeat still waiting for its delay.
    auto it = s.playing.find(record->name);
    if (it != s.playing.end() && it->second.record == record) s.playing.erase(it);
    if (record->id >= 0) {
        stopEffect(record->id);
        record->id = -1;
    }
}

void playUI(const std::string& screen, const std::string& key) {
    engine::log::info("audio: click " + screen + " " + key);
    std::optional<std::string> file = state().table.uiSound(screen, key);
    if (file && !file->empty()) playEffect(*file);
}

void enable(bool on) {
    State& s = state();
    if (on == s.enabled) return;
    s.enabled = on;
    if (!on && s.player) s.player->stopAll();
}

bool isEnabled() {
    return state().enabled;
}

}  // namespace audio
