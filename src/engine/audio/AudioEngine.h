#pragma once
// Sound output over the mixer: plays files found through the FileSystem, one
// id per play. Without an audio device it stays muted and every call is
// harmless, so the game runs on silently.

#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// The engine's mixer bookkeeping, shared with the mixer's audio thread.
struct AudioState;
}  // namespace detail

class AudioEngine {
public:
    // Runs on the loop thread when a one-time play reaches its end by itself.
    using FinishCallback = std::function<void()>;

    // Opens the audio device; without one (or while another engine holds it),
    // writes one console line and stays muted.
    AudioEngine();
    // Stops every play and closes the device; pending finish callbacks are dropped.
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // True when there is no device: nothing will ever sound.
    bool muted() const;

    // Starts the file (a name below the search roots) and answers its play id,
    // unique within the process; -1 when nothing plays (muted, missing or
    // undecodable file). A looping play runs until stopped and never finishes,
    // so onFinish is kept only for one-time plays.
    int play(const std::string& file, bool loop = false, FinishCallback onFinish = {});
    // Stops that play only, dropping its finish callback; -1, unknown and
    // finished ids do nothing.
    void stop(int id);
    // Stops every play and drops every pending finish callback.
    void stopAll();
    // Whether the play is still sounding.
    bool isPlaying(int id) const;

private:
    std::shared_ptr<detail::AudioState> state_;
};

}  // namespace engine
