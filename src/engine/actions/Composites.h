#pragma once
// Actions made of other actions: one after another, side by side, repeated.
// A child that ends its parent (by removing the node or stopping its actions)
// ends it at once: no later child runs.

#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

// Runs its steps one after another. Instant steps take no time: a run of them
// happens within one frame, and a sequence of instants only completes on its
// first step. A step ends on the frame its time is reached.
class Sequence : public ActionInterval {
public:
    // Null steps are dropped with a warning.
    explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> steps);
    void startWithTarget(Node* target) override;
    // Only moves forward: steps already finished stay finished.
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> steps_;
    std::vector<float> ends_;  // each step's end, in seconds from the start
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its children together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // Null children are dropped with a warning.
    explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> children);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<std::unique_ptr<FiniteTimeAction>> children_;
    std::vector<bool> finished_;
};

// Runs an action a number of times back to back, restarting it each time (so
// relative actions add up); 0 times does nothing.
class Repeat : public ActionInterval {
public:
    Repeat(std::unique_ptr<FiniteTimeAction> action, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::unique_ptr<FiniteTimeAction> action_;
    int times_;
    int count_ = 0;  // rounds finished
};

// Runs an interval action again and again until stopped. Time past the end of a
// round starts the next one, so loops keep their pace; a round shorter than a
// frame runs once per frame.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<ActionInterval> action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::unique_ptr<ActionInterval> action_;
};

// Factories. sequence and spawn take the actions as arguments, in order:
// node->runAction(sequence(fadeOut(0.2f), removeSelf())).
std::unique_ptr<Sequence> sequence(std::vector<std::unique_ptr<FiniteTimeAction>> steps);
template <class... A>
std::unique_ptr<Sequence> sequence(std::unique_ptr<A>... steps) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    list.reserve(sizeof...(A));
    (list.push_back(std::move(steps)), ...);
    return sequence(std::move(list));
}
std::unique_ptr<Spawn> spawn(std::vector<std::unique_ptr<FiniteTimeAction>> children);
template <class... A>
std::unique_ptr<Spawn> spawn(std::unique_ptr<A>... children) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    list.reserve(sizeof...(A));
    (list.push_back(std::move(children)), ...);
    return spawn(std::move(list));
}
// Negative times count as 0, with a warning.
std::unique_ptr<Repeat> repeat(std::unique_ptr<FiniteTimeAction> action, int times);
std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<ActionInterval> action);

}  // namespace engine
