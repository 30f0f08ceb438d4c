#pragma once
// The director owns the running scene, the clock and the per-process services
// (scheduler, actions, events, input). One frame: delays and updates, then
// actions, then scenes replaced during the frame are released.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Action.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"

namespace engine {

class Canvas;

constexpr double kFrameSeconds = 1.0 / 60.0;

class Director {
public:
    static Director& instance();

    // Drops the scene and every service's state; tests start from here.
    void reset();

    Node* runningScene() const { return scene_.get(); }
    Node::Ptr runningScenePtr() const { return scene_; }
    // The new scene is running at once. The old one leaves the stage and is
    // cleaned up (its delays, actions and node-bound listeners end with it);
    // it is released at the end of the frame so that callers on its stack stay valid.
    void replaceScene(Node::Ptr scene);

    // One frame of dt seconds.
    void step(double dt = kFrameSeconds);
    // Virtual clock helper for tests: n frames of 1/60 s.
    void stepFrames(int n);
    double time() const { return time_; }
    uint64_t frames() const { return frames_; }

    // Visible design size (design-resolution rule applied to the window frame).
    Size visibleSize() const { return visible_; }
    void setVisibleSize(Size s) { visible_ = s; }

    // Draws the running scene; with an area (world space), only the subtrees last
    // drawn over it (the rest of the picture is kept from the frame before).
    void draw(Canvas& canvas, const std::optional<Rect>& area = std::nullopt);
    // Whether the next frame must be drawn or stepped without waiting for input:
    // actions or per-frame updates run, or something changed.
    bool busy() const;

    // Runs fn on the loop thread at the start of the next frame. Safe to call from
    // any thread (audio callbacks, workers); the only cross-thread entry point.
    void post(std::function<void()> fn);
    // Wakes a loop that sleeps waiting for input; set by the window back end once,
    // before any other thread can post (post reads it without a lock).
    void setWakeUp(std::function<void()> wake) { wake_ = std::move(wake); }

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    EventDispatcher& events() { return *events_; }
    InputDispatcher& input() { return *input_; }

private:
    Director();

    Node::Ptr scene_;
    std::vector<Node::Ptr> released_;
    Scheduler scheduler_;
    ActionManager actions_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<InputDispatcher> input_;
    Size visible_{1080, 1920};
    double time_ = 0;
    uint64_t frames_ = 0;
    bool exitRequested_ = false;
    mutable std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

inline Director& director() {
    return Director::instance();
}

}  // namespace engine
