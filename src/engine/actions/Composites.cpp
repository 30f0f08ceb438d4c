/*
 * Combines finite actions into sequences, parallel groups and loops by turning the parent's
 * progress into seconds and handing each child its own share. Each child goes through
 * startWithTarget, update and stop, with a last update of exactly 1 when it completes normally.
 * Any child update may end the parent, which shows as a null target_, so the loops check it before
 * touching the child or their own state again. Sequence, Spawn and Repeat hold back their final
 * child for t == 1, because an eased parent can pass 1 early and return.
 */
#include "engine/actions/Composites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/ActionSupport.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Slack in seconds for the end-of-step tests, so float rounding does not push a step's end into
// the next frame.
constexpr float kEps = FiniteTimeAction::kTimeEpsilon;

// The final update of a composite: every interval action ends with exactly 1,
// while eased times may pass 1 earlier and come back.
bool atEnd(float t) {
    return t == 1;
}

// The list without null entries, each missing one reported.
std::vector<std::unique_ptr<FiniteTimeAction>> withoutNulls(
    std::vector<std::unique_ptr<FiniteTimeAction>> list, const char* who) {
    const auto missing = std::erase(list, nullptr);
    if (missing) log::warn(std::string(who) + ": " + std::to_string(missing) + " missing action(s) dropped");
    return list;
}

// Dereferences every entry unchecked; the constructors have already dropped the nulls.
std::vector<std::unique_ptr<FiniteTimeAction>> cloneAll(
    const std::vector<std::unique_ptr<FiniteTimeAction>>& list) {
    std::vector<std::unique_ptr<FiniteTimeAction>> copies;
    copies.reserve(list.size());
    for (auto& a : list) copies.push_back(a->cloneFinite());
    return copies;
}

}  // namespace

// --- sequence -----------------------------------------------------------------

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> steps)
    : steps_(withoutNulls(std::move(steps), "sequence")) {
    // ends_ holds running totals: steps of 0.2, 0 and 0.3 s give 0.2, 0.2 and 0.5, so an instant
    // step begins and ends at the same time.
    float end = 0;
    for (auto& s : steps_) {
        end += nonNegative(s->duration());
        ends_.push_back(end);
    }
    duration_ = end;
}

// No step is started here. update starts each one when its turn comes, so a move or fade reads the
// state its predecessor left on the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const float now = t * duration_;
    while (current_ < steps_.size()) {
        FiniteTimeAction& step = *steps_[current_];
        if (!currentStarted_) {
            step.startWithTarget(target_);
            currentStarted_ = true;
        }
        // With steps of 1 s and 3 s, t = 0.5 gives now = 2. The first step ends at 1 and is
        // finished; the second runs from 1 to 4 and gets (2 - 1) / 3, about 0.33.
        const float begin = current_ == 0 ? 0 : ends_[current_ - 1];
        const float end = ends_[current_];
        // The last step ends with the sequence, so eased overshoot carries it past its end.
        const bool last = current_ + 1 == steps_.size();
        if (last ? atEnd(t) : now + kEps >= end) {
            step.update(1);
            if (!target_) return;  // the step ended this sequence
            step.stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        // Also guards the division: an instant last step has end == begin and simply waits here
        // until t is 1.
        if (end > begin) step.update((now - begin) / (end - begin));
        return;
    }
}

void Sequence::stop() {
    // Earlier steps were stopped as they finished and later ones were not started, so at most the
    // current one needs stopping.
    if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Sequence::clone() const {
    return std::make_unique<Sequence>(cloneAll(steps_));
}

// --- spawn --------------------------------------------------------------------

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> children)
    : children_(withoutNulls(std::move(children), "spawn")) {
    for (auto& c : children_) duration_ = std::max(duration_, nonNegative(c->duration()));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start so that a restarted spawn runs all its children again.
    finished_.assign(children_.size(), false);
    for (auto& c : children_) c->startWithTarget(target);
}

void Spawn::update(float t) {
    const float now = t * duration_;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& child = *children_[i];
        const float d = nonNegative(child.duration());
        // Several children can share the greatest length, and they all wait for t == 1. With
        // children of 1 s and 2 s, t = 0.5 gives now = 1: the first finishes and the second gets
        // 0.5.
        const bool longest = d >= duration_;
        if (longest ? atEnd(t) : now + kEps >= d) {
            child.update(1);
            if (!target_) return;  // the child ended this spawn
            child.stop();
            finished_[i] = true;
        } else if (d > 0) {
            child.update(now / d);
            if (!target_) return;
        }
    }
}

void Spawn::stop() {
    // Finished children were already stopped in update and must not be stopped twice.
    for (size_t i = 0; i < finished_.size(); ++i)  // empty when never started
        if (!finished_[i]) children_[i]->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Spawn::clone() const {
    return std::make_unique<Spawn>(cloneAll(children_));
}

// --- repeat -------------------------------------------------------------------

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> action, int times)
    : action_(orNothing(std::move(action), "repeat")), times_(std::max(0, times)) {
    if (times < 0) log::warn("repeat: negative count " + std::to_string(times) + " runs nothing");
    duration_ = nonNegative(action_->duration()) * static_cast<float>(times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    // The action is running exactly while count_ < times_; update and stop rely on this, so zero
    // rounds must not start it.
    if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::update(float t) {
    const float round = nonNegative(action_->duration());
    const float now = t * duration_;
    // A long frame can finish several rounds. For 3 rounds of 0.5 s, t = 0.5 gives now = 0.75:
    // round one ends at 0.5, and the restarted action gets (0.75 - 0.5) / 0.5 = 0.5.
    while (count_ < times_) {
        const bool last = count_ + 1 == times_;
        if (!(last ? atEnd(t) : now + kEps >= round * static_cast<float>(count_ + 1))) break;
        action_->update(1);
        if (!target_) return;  // the round ended this repeat
        action_->stop();
        // Starting again makes the action read the node's present state, which is what lets
        // relative moves add up.
        if (++count_ < times_) action_->startWithTarget(target_);
    }
    if (count_ < times_ && round > 0) action_->update((now - round * static_cast<float>(count_)) / round);
}

void Repeat::stop() {
    if (count_ < times_) action_->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Repeat::clone() const {
    return std::make_unique<Repeat>(action_->cloneFinite(), times_);
}

// --- repeat forever -----------------------------------------------------------

RepeatForever::RepeatForever(std::unique_ptr<ActionInterval> action)
    : action_(orNothing(std::move(action), "repeatForever")) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    action_->step(dt);
    // The inner step may have stopped this loop; restarting then would use a null target.
    if (!target_ || !action_->isDone()) return;
    const float round = action_->duration();
    // Taken before the restart, while elapsed still belongs to the finished round.
    const float over = action_->elapsed() - round;
    action_->stop();
    action_->startWithTarget(target_);
    // A round of no length has nothing to carry, and fmod by 0 would give NaN.
    if (round <= 0) return;
    // Whole missed rounds are skipped, not replayed: with a round of 0.5 s and 1.7 s elapsed, over
    // is 1.2 and the carry is 0.2.
    const float carry = std::fmod(std::max(0.0f, over), round);
    // A carry that would end the new round at once waits for the next frame.
    if (carry > kEps && carry + kEps < round) action_->step(carry);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

std::unique_ptr<Action> RepeatForever::clone() const {
    return std::make_unique<RepeatForever>(cloneAs(*action_));
}

// --- factories ----------------------------------------------------------------

std::unique_ptr<Sequence> sequence(std::vector<std::unique_ptr<FiniteTimeAction>> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

std::unique_ptr<Spawn> spawn(std::vector<std::unique_ptr<FiniteTimeAction>> children) {
    return std::make_unique<Spawn>(std::move(children));
}

std::unique_ptr<Repeat> repeat(std::unique_ptr<FiniteTimeAction> action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<ActionInterval> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace engine
