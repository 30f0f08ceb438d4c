/*
 * Runs each frame as a fixed sequence: functions posted from other threads, the clock, the
 * scheduler, the actions, and last the release of replaced scenes. A replaced scene waits in a
 * list until then, so code still running inside it keeps a live object. The mutex guards the list
 * of posted functions and nothing else; the rest of the state has no lock.
 */
#include "engine/core/Director.h"

#include "engine/core/Dirty.h"
#include "engine/render/Canvas.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes held by other statics may outlive main().
    static Director* d = new Director();
    return *d;
}

Director::Director()
    : events_(std::make_unique<EventDispatcher>()), input_(std::make_unique<InputDispatcher>()) {}

void Director::reset() {
    replaceScene(nullptr);
    // Frees the old scene while the services its nodes call from their destructors still hold
    // their state.
    released_.clear();
    scheduler_.clear();
    actions_.clear();
    events_->clear();
    input_->clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    visible_ = {1080, 1920};
    time_ = 0;
    frames_ = 0;
    exitRequested_ = false;
    markDirty();
}

void Director::replaceScene(Node::Ptr scene) {
    if (scene == scene_) return;
    Node::Ptr old = std::move(scene_);
    // The new scene is already in place when the old one's exit handlers run, so runningScene()
    // gives them the new one.
    scene_ = std::move(scene);
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        released_.push_back(std::move(old));
    }
    if (scene_) scene_->onEnter();
    bumpTreeGeneration();
    markDirty();
}

void Director::post(std::function<void()> fn) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(fn));
    }
    if (wake_) wake_();
}

void Director::step(double dt) {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run after it is let go, so a posted function may itself
        // call post(); what it posts waits for the next frame.
        posted.swap(posted_);
    }
    for (auto& fn : posted) fn();
    time_ += dt;
    ++frames_;
    scheduler_.update(dt);
    actions_.update(static_cast<float>(dt));
    released_.clear();
}

void Director::stepFrames(int n) {
    for (int i = 0; i < n; ++i) step(kFrameSeconds);
}

void Director::draw(Canvas& canvas, const std::optional<Rect>& area) {
    Node::setDrawArea(area);
    if (scene_) scene_->visit(canvas, Affine::identity(), 255, Color3B{});
    Node::setDrawArea(std::nullopt);
}

bool Director::busy() const {
    // A scene waiting for release counts as work, since a step is what frees it.
    if (actions_.hasRunning() || scheduler_.hasUpdates() || !released_.empty()) return true;
    std::lock_guard lock(postedMutex_);
    return !posted_.empty();
}

}  // namespace engine
