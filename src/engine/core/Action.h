#pragma once
// Actions change a node's properties over time. The base classes live here so
// that nodes can run them; the concrete actions and easings are in engine/actions.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;

    // Called once when the action starts on a node.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by one frame's seconds.
    virtual void step(float dt) = 0;
    // Finished: the manager stops and drops it.
    virtual bool isDone() const = 0;
    // Called when the action finishes or is stopped; the target is forgotten.
    // Must not touch the target: it may be in the middle of being destroyed.
    virtual void stop() { target_ = nullptr; }
    // A fresh, unstarted copy to run on another node.
    virtual std::unique_ptr<Action> clone() const = 0;

    // The node the action runs on; null once it was stopped, which is how a
    // composite learns that a child's effect (say, removing the node) ended it.
    Node* target() const { return target_; }
    // Label for stopping a group of actions (-1: none).
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    // Seconds of rounding forgiven when deciding that an end was reached: frame
    // times are sums of floats.
    static constexpr float kTimeEpsilon = 1e-5f;

    // Set before the action starts or joins a composite, which sums durations once.
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // Moves the action to fraction t of its duration, 0 at the start and 1 at the
    // end; composites drive their children through this. Eased times may leave [0, 1].
    virtual void update(float t) = 0;
    // clone() keeping the finite type, for composites copying their children.
    std::unique_ptr<FiniteTimeAction> cloneFinite() const {
        return std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(clone().release()));
    }

protected:
    float duration_ = 0;
};

// Runs over its duration; subclasses implement update(t).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Adds dt to the elapsed time; the step that reaches the duration calls
    // update(1) and finishes (a zero duration finishes on the first step).
    void step(float dt) override;
    bool isDone() const override { return done_; }
    // Seconds stepped since the start (may pass the duration on the last step).
    float elapsed() const { return static_cast<float>(elapsed_); }

protected:
    double elapsed_ = 0;  // double: thousands of frame times add up without drift
    bool done_ = false;
};

// Happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float) override;
    // Runs execute() the first time, whatever t is; later calls do nothing.
    void update(float t) override;
    bool isDone() const override { return done_; }
    // The action's whole effect.
    virtual void execute() = 0;
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        done_ = false;
    }

protected:
    bool done_ = false;
};

// Owns and steps the running actions of every node; paused nodes are skipped.
// Actions may add, stop or remove actions of any node (their own included), or
// destroy nodes, while update() runs: nothing is freed before the walk ends.
class ActionManager {
public:
    // Starts the action on target and keeps it until it finishes or is removed.
    // The returned pointer is valid until then. Actions added during update() make
    // their first step on the next frame. paused applies to a node with no actions yet.
    Action* add(std::unique_ptr<Action> action, Node* target, bool paused);
    // Stops and drops every action of target.
    void removeAll(Node* target);
    // Stops and drops every action of target that carries the tag.
    void removeByTag(Node* target, int tag);
    // The node's actions stop advancing (it left the stage) or advance again.
    void pause(Node* target);
    void resume(Node* target);
    // Actions of the node that have not finished yet.
    size_t count(Node* target) const;
    // Whether any unpaused action runs (the window must keep drawing frames).
    bool hasRunning() const;
    // Steps every action of every unpaused node in the order the nodes got their
    // first action; finished actions are stopped and dropped.
    void update(float dt);
    // Stops and drops everything.
    void clear();

private:
    struct Entry {
        Node* target = nullptr;
        // Slots emptied during update() stay until the walk ends, so indexes hold.
        std::vector<std::unique_ptr<Action>> actions;
        bool paused = false;
    };
    Entry* find(Node* target);
    const Entry* find(Node* target) const;
    // Stops the actions matching pred and empties their slots; returns them.
    template <class Pred>
    std::vector<std::unique_ptr<Action>> take(Entry& entry, Pred pred);
    // Parks removed actions until the walk ends, or frees them at once outside it.
    void dispose(std::vector<std::unique_ptr<Action>> removed);
    // Drops empty slots and entries and rebuilds the index.
    void compact();

    std::vector<Entry> entries_;
    std::unordered_map<Node*, size_t> index_;
    // Actions removed while update() walks the lists are destroyed afterwards.
    std::vector<std::unique_ptr<Action>> graveyard_;
    bool updating_ = false;
    bool holes_ = false;  // some slot was emptied since the last compact()
};

}  // namespace engine
