#pragma once
// A layout's timeline: key-frame tracks over the nodes of the built tree and
// named ranges of frames that views play ("show", "loop", "close", ...). It runs
// at 60 frames per second times its speed on a host node's per-frame update, so
// it pauses while the host is off stage and ends with the host.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/TimelineTracks.h"

namespace engine::layout {

// A named stretch of frames, first to last inclusive; it may reach past the
// timeline's duration, where every track holds its last key.
struct TimelineRange {
    std::string name;
    int first = 0;
    int last = 0;
};

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    // Frames per second at speed 1.
    static constexpr double kFramesPerSecond = 60;

    // Timelines are shared: the host's update keeps a playing one alive.
    static std::shared_ptr<Timeline> create() { return std::shared_ptr<Timeline>(new Timeline); }
    // Not copyable: tracks and the playing update refer to this one.
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Called for each event frame the playhead passes, in frame order.
    using FrameEventHandler = std::function<void(Node* node, const std::string& event, int frame)>;
    // Called when a range played once has reached its last frame.
    using FinishedHandler = std::function<void(const std::string& range)>;

    // --- content ------------------------------------------------------------
    // Length of the authored frames; ranges may reach past it.
    int duration() const { return duration_; }
    void setDuration(int frames) { duration_ = frames; }
    // Playback rate: 1 is 60 frames per second; negative rates are taken as 0.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    // Adds or replaces the range of that name.
    void addRange(TimelineRange range);
    // Whether a range of that name exists ("show", "loop", "close", ...).
    bool hasRange(const std::string& name) const { return range(name) != nullptr; }
    // The range of that name, or null.
    const TimelineRange* range(const std::string& name) const;
    // Frames from first to last of the range, or nothing when there is none.
    std::optional<int> rangeLength(const std::string& name) const;
    // Every range, in the order added.
    const std::vector<TimelineRange>& ranges() const { return ranges_; }
    // Adds a track; every track is applied at each frame the playhead reaches.
    void addTrack(TweenTrack track) { tweens_.push_back(std::move(track)); }
    void addTrack(VisibleTrack track) { visibles_.push_back(std::move(track)); }
    void addTrack(TextureTrack track) { textures_.push_back(std::move(track)); }
    // Event frames fire in frame order; events at the same frame in the order added.
    void addEvent(FrameEvent event);
    // Keeps a nested layout's timeline alive as long as this one.
    void adopt(std::shared_ptr<Timeline> nested) { nested_.push_back(std::move(nested)); }
    // The timelines adopted, in the order of their plates in the tree.
    const std::vector<std::shared_ptr<Timeline>>& nested() const { return nested_; }

    // --- playback -----------------------------------------------------------
    // Attaches the timeline to the node whose updates drive it; a later call moves it.
    void run(Node& host);
    // The node driving the timeline, or null when none (or it is gone).
    Node* host() const { return host_.lock().get(); }
    // Plays the named range from its first frame, looping or stopping at its last
    // frame; the first frame's values are applied at once. False when there is no
    // such range. A range of a single frame plays that frame and finishes.
    bool play(const std::string& name, bool loop);
    // Moves to the range's last frame, applies it and pauses there, without
    // firing the event frames in between. False when there is no such range.
    bool jumpToEnd(const std::string& name);
    // Holds the playhead where it is; resume() goes on from there.
    void pause();
    void resume();
    // Stops where it is; the range's finished handler is not called.
    void stop();
    // Playing: advancing with the host's updates. Paused: held by pause() or jumpToEnd().
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // The range last played or jumped to, empty before the first.
    const std::string& currentRange() const { return current_.name; }
    // The playhead, in (possibly fractional) frames.
    double currentFrame() const { return frame_; }
    // One handler of each kind per timeline; setting one replaces the last.
    void setFrameEventHandler(FrameEventHandler fn) { onEvent_ = std::move(fn); }
    void setFinishedHandler(FinishedHandler fn) { onFinished_ = std::move(fn); }

private:
    Timeline() = default;

    enum class State { Stopped, Playing, Paused };

    // Sets every track's value at the frame on its node.
    void applyAt(double frame) const;
    // Fires the events in [from, to] (or (from, to] when from is excluded); false
    // when a handler started, stopped or moved the playback.
    bool fireEvents(double from, bool includeFrom, double to);
    // One update of the host: advance, apply, fire events, wrap or finish.
    void tick(float dt);
    // Schedules the per-frame update on the host (once), or removes it. A loop that
    // fires no events only changes the look: its update waits while the host is hidden.
    void startUpdates();
    // Whether the range now playing only changes the look of the tree.
    bool playsLookOnly() const;
    void stopUpdates();

    int duration_ = 0;
    float speed_ = 1;
    std::vector<TimelineRange> ranges_;
    std::vector<TweenTrack> tweens_;
    std::vector<VisibleTrack> visibles_;
    std::vector<TextureTrack> textures_;
    std::vector<FrameEvent> events_;
    std::vector<std::shared_ptr<Timeline>> nested_;

    std::weak_ptr<Node> host_;
    std::weak_ptr<void> updateAlive_;  // expires when the scheduler drops the update
    uint64_t updateId_ = 0;
    bool lookOnlyUpdate_ = false;  // the update scheduled is a look update
    State state_ = State::Stopped;
    TimelineRange current_;
    bool loop_ = false;
    bool startPending_ = false;  // the first frame's events still have to fire
    double frame_ = 0;
    uint64_t generation_ = 0;  // bumped by every play, jump and stop
    FrameEventHandler onEvent_;
    FinishedHandler onFinished_;
};

}  // namespace engine::layout
