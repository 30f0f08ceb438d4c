#pragma once
// Which animations play on which track, how far they are, and what they
// announce: events keyed in them and the end of every pass. Tracks apply in
// ascending order, so a higher track overrides what a lower one keys.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

// Heard at the end of every pass of an animation: loopCount passes are complete
// (always 1 for an animation that does not loop).
struct CompletionRecord {
    int track = 0;
    std::string animation;
    int loopCount = 0;
};

// Heard when the play time passes an event's key.
struct EventRecord {
    int track = 0;
    std::string animation;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;  // the key's time within the animation
};

class AnimationState {
public:
    // The data must outlive the state.
    explicit AnimationState(const SkeletonData& data) : data_(&data) {}

    // Plays the named animation on the track from its start, replacing what the
    // track played or had queued. An unknown name or a negative track is logged
    // and changes nothing.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation on the track: it starts delay seconds after the entry
    // before it ends a pass (a looping one keeps looping meanwhile, one that does
    // not loop holds its last pose); on an empty track, delay seconds from now.
    bool addAnimation(int track, const std::string& name, bool loop, float delay);
    // Empties the track: nothing it keyed applies any more.
    void clearTrack(int track);
    void clearTracks();

    // The animation the track plays or holds, null when none.
    const AnimationData* current(int track) const;
    // Seconds the track's current animation has played (loops included).
    double trackTime(int track) const;
    // Some track still moves: an animation runs or a queued one waits.
    bool needsUpdates() const;

    // Speed of every track; negative values count as 0.
    void setTimeScale(float scale) { timeScale_ = scale >= 0 ? scale : 0; }
    float timeScale() const { return timeScale_; }

    // Advances every track by dt seconds times the time scale, announcing events
    // and completions in time order. Handlers may change any track meanwhile.
    void update(float dt);
    // Applies each track's animation at its current time, in track order.
    void apply(Pose& pose) const;

    std::function<void(const CompletionRecord&)> onComplete;
    std::function<void(const EventRecord&)> onEvent;

private:
    struct Entry {
        const AnimationData* animation = nullptr;  // null: a wait before a queued entry
        bool loop = false;
        double time = 0;       // seconds played, loops included
        double phase = 0;      // seconds into the running pass
        double loops = 0;      // passes completed
        bool started = false;  // false until the first update: keys at 0 are still due
        double switchAt = 0;   // time at which the first queued entry takes over
    };
    struct Queued {
        const AnimationData* animation;
        bool loop;
        float delay;
    };
    struct Track {
        Entry current;
        std::deque<Queued> queue;
        uint64_t generation = 0;  // changes whenever the track is replaced or cleared
    };

    const AnimationData* lookUp(int track, const std::string& name) const;
    // The track as it was when an update began, null once a handler replaced or cleared it.
    Track* find(int track, uint64_t generation);
    void advance(int track, uint64_t generation, double delta);
    // Moves the track's current entry on by delta seconds, announcing what it passes;
    // false when a handler replaced or cleared the track meanwhile.
    bool play(int track, uint64_t generation, double delta);
    // Announces the events keyed in [from, to] (in (from, to] unless inclusive).
    bool announceEvents(int track, uint64_t generation, const AnimationData& animation, double from,
                        double to, bool inclusive);
    bool announceCompletion(int track, uint64_t generation, const AnimationData& animation, double loops);

    const SkeletonData* data_;
    std::map<int, Track> tracks_;
    uint64_t generations_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine::skeleton
