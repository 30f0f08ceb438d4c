#pragma once
// One-shot delays and per-frame updates, each bound to a node: they pause while
// the node is off stage and end with it. Time is whatever the director feeds in,
// real seconds in the game and fixed 1/60 s steps in tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Id = uint64_t;

    // fn runs once, on the first frame at least `seconds` after this call; a delay
    // of 0 runs on the next frame, never during the current one. A null target
    // makes the entry process-wide: it is never paused and ends only when removed.
    Id scheduleOnce(Node* target, double seconds, std::function<void()> fn, bool paused = false);
    // fn runs on every frame from the next one on, with the frame's seconds.
    Id scheduleUpdate(Node* target, std::function<void(float)> fn, bool paused = false);
    // An update that only changes how the target looks (a looping animation): it is
    // passed by, and lets an idle loop sleep, while the target or an ancestor is hidden.
    Id scheduleLookUpdate(Node* target, std::function<void(float)> fn, bool paused = false);
    void unschedule(Id id);
    void unscheduleAll(Node* target);
    void pause(Node* target);
    void resume(Node* target);

    void update(double dt);
    void clear();

    // Seconds until the next unpaused delay is due, if any (lets an idle loop sleep).
    std::optional<double> secondsToNextDelay() const;
    bool hasUpdates() const;
    size_t pendingCount() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        Node* target;
        double remaining;  // for delays
        bool repeat;       // per-frame update
        bool paused;
        std::function<void()> once;
        std::function<void(float)> every;
        bool dead = false;
        bool lookOnly = false;  // passed by while the target is hidden
    };
    // Whether an update entry runs this frame.
    static bool runs(const Entry& e);
    std::vector<Entry> entries_;
    Id next_ = 1;
    bool updating_ = false;
};

}  // namespace engine
