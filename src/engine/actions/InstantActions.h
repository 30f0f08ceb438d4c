#pragma once
// Actions that happen at once: calling back into game code and removing the
// node, typically as steps of a sequence.

#include <functional>
#include <memory>

#include "engine/core/Action.h"

namespace engine {

// Calls a function. It may stop or start actions, remove nodes or replace the
// scene; whatever it ends is released only after the frame's actions ran.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::function<void()> fn_;
};

// Takes the node out of its parent with cleanup (its actions, delays and
// listeners end); the node is destroyed unless something else holds it.
class RemoveSelf : public ActionInstant {
public:
    void execute() override;
    std::unique_ptr<Action> clone() const override;
};

// Factories.
std::unique_ptr<CallFunc> callFunc(std::function<void()> fn);
std::unique_ptr<RemoveSelf> removeSelf();

}  // namespace engine
