#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 16;
// Beyond this many simultaneous effects something is playing in a loop by mistake.
constexpr int kMaxChannels = 256;

// Ids are never reused within the process, even across engines.
std::atomic<int> g_nextPlayId{1};

}  // namespace

namespace detail {

struct AudioState : std::enable_shared_from_this<AudioState> {
    bool muted = true;

    // Channel -> id of the play on it (0: free). Shared with the mixer's audio
    // thread; never hold the lock while calling the mixer, which calls back into
    // onChannelFinished with its own lock held.
    mutable std::mutex channelsMutex;
    std::vector<int> channelPlays;

    // Loop thread only.
    std::unordered_map<int, AudioEngine::FinishCallback> callbacks;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    int musicPlay = 0;

    void finished(int id) {
        auto it = callbacks.find(id);
        if (it == callbacks.end()) return;
        AudioEngine::FinishCallback fn = std::move(it->second);
        callbacks.erase(it);
        fn();
    }
};

}  // namespace detail

using detail::AudioState;

namespace {

// The open engine's state, read by the mixer's hook. Changed only while the hook
// is not installed; installing and removing the hook synchronise with the mixer.
AudioState* g_openState = nullptr;

void SDLCALL onChannelFinished(int channel) {
    AudioState* state = g_openState;
    if (!state) return;
    int id = 0;
    {
        std::lock_guard lock(state->channelsMutex);
        if (channel < 0 || channel >= static_cast<int>(state->channelPlays.size())) return;
        id = state->channelPlays[static_cast<size_t>(channel)];
        state->channelPlays[static_cast<size_t>(channel)] = 0;
    }
    if (id == 0) return;
    // Runs on the audio thread (or inside a halt): hand the news to the loop.
    director().post([weak = state->weak_from_this(), id] {
        if (auto s = weak.lock()) s->finished(id);
    });
}

}  // namespace

AudioEngine::AudioEngine() : state_(std::make_shared<AudioState>()) {
    if (g_openState) {
        log::warn("audio: the device is already open by another engine; this one stays muted");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("audio: no audio device, sound is off (") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn(std::string("audio: no audio device, sound is off (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    state_->muted = false;
    state_->channelPlays.assign(kFirstChannels, 0);
    Mix_AllocateChannels(kFirstChannels);
    g_openState = state_.get();
    Mix_ChannelFinished(onChannelFinished);
}

AudioEngine::~AudioEngine() {
    if (state_->muted) return;
    Mix_ChannelFinished(nullptr);
    g_openState = nullptr;
    state_->callbacks.clear();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (state_->music) Mix_FreeMusic(state_->music);
    for (auto& [name, chunk] : state_->chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioEngine::muted() const {
    return state_->muted;
}

namespace {

Mix_Chunk* cachedChunk(std::unordered_map<std::string, Mix_Chunk*>& chunks, const std::string& file,
                       const std::string& path) {
    auto it = chunks.find(file);
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        log::warn("audio: cannot decode \"" + file + "\" (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks.emplace(file, chunk);
    return chunk;
}

// A channel no play holds, growing the mixer's channels when all are busy; -1 at the cap.
int freeChannel(AudioState& state) {
    int count = 0;
    {
        std::lock_guard lock(state.channelsMutex);
        auto it = std::find(state.channelPlays.begin(), state.channelPlays.end(), 0);
        if (it != state.channelPlays.end()) return static_cast<int>(it - state.channelPlays.begin());
        count = static_cast<int>(state.channelPlays.size());
        if (count >= kMaxChannels) return -1;
        // Grow the table first: the hook may report on the new channels at once.
        state.channelPlays.resize(static_cast<size_t>(std::min(count * 2, kMaxChannels)), 0);
    }
    Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
    return count;
}

}  // namespace

int AudioEngine::play(const std::string& file, bool loop, FinishCallback onFinish) {
    AudioState& s = *state_;
    if (s.muted) return -1;
    std::optional<std::string> path = FileSystem::instance().fullPath(file);
    if (!path) {
        log::warn("audio: sound file not found: \"" + file + "\"");
        return -1;
    }
    // A loop is usually music: stream it rather than decode it whole, while the stream is free.
    if (loop && !s.music) {
        Mix_Music* music = Mix_LoadMUS(path->c_str());
        if (music && Mix_PlayMusic(music, -1) == 0) {
            s.music = music;
            s.musicPlay = g_nextPlayId++;
            return s.musicPlay;
        }
        if (music) Mix_FreeMusic(music);
        log::warn("audio: cannot stream \"" + file + "\" (" + Mix_GetError() + ")");
        return -1;
    }
    Mix_Chunk* chunk = cachedChunk(s.chunks, file, *path);
    if (!chunk) return -1;
    const int channel = freeChannel(s);
    if (channel < 0) {
        log::warn("audio: every channel is busy, \"" + file + "\" is not played");
        return -1;
    }
    const int id = g_nextPlayId++;
    {
        // Claimed before playing so that a very short sound finds its id when it ends.
        std::lock_guard lock(s.channelsMutex);
        s.channelPlays[static_cast<size_t>(channel)] = id;
    }
    if (onFinish && !loop) s.callbacks.emplace(id, std::move(onFinish));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log::warn("audio: cannot play \"" + file + "\" (" + Mix_GetError() + ")");
        s.callbacks.erase(id);
        std::lock_guard lock(s.channelsMutex);
        s.channelPlays[static_cast<size_t>(channel)] = 0;
        return -1;
    }
    return id;
}

void AudioEngine::stop(int id) {
    AudioState& s = *state_;
    if (s.muted || id <= 0) return;
    if (id == s.musicPlay) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
        s.musicPlay = 0;
        return;
    }
    s.callbacks.erase(id);
    int channel = -1;
    {
        std::lock_guard lock(s.channelsMutex);
        auto it = std::find(s.channelPlays.begin(), s.channelPlays.end(), id);
        if (it != s.channelPlays.end()) channel = static_cast<int>(it - s.channelPlays.begin());
    }
    // Never -1 here: that would halt every channel.
    if (channel >= 0) Mix_HaltChannel(channel);
}

void AudioEngine::stopAll() {
    AudioState& s = *state_;
    if (s.muted) return;
    s.callbacks.clear();
    Mix_HaltChannel(-1);
    if (s.musicPlay) stop(s.musicPlay);
}

bool AudioEngine::isPlaying(int id) const {
    const AudioState& s = *state_;
    if (s.muted || id <= 0) return false;
    if (id == s.musicPlay) return Mix_PlayingMusic() != 0;
    std::lock_guard lock(s.channelsMutex);
    return std::find(s.channelPlays.begin(), s.channelPlays.end(), id) != s.channelPlays.end();
}

}  // namespace engine
