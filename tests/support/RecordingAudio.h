#pragma once
// An audio engine for screen tests: it records what it was asked to play and
// stop instead of sounding.

#include <functional>
#include <string>
#include <vector>

#include "app/util/audio.h"

namespace testing_support {

// Records "play <file>" (with " loop" for a looped play), "stop" and "stop all".
class RecordingPlayer : public audio::Player {
public:
    explicit RecordingPlayer(std::vector<std::string>& record) : record_(record) {}
    int play(const std::string& file, bool loop, std::function<void()>) override {
        record_.push_back("play " + file + (loop ? " loop" : ""));
        return ++id_;
    }
    void stop(int) override { record_.push_back("stop"); }
    void stopAll() override { record_.push_back("stop all"); }

private:
    std::vector<std::string>& record_;
    int id_ = 0;
};

}  // namespace testing_support
