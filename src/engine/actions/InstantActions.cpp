#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

void CallFunc::execute() {
    if (fn_) fn_();
}

std::unique_ptr<Action> CallFunc::clone() const {
    return std::make_unique<CallFunc>(fn_);
}

void RemoveSelf::execute() {
    // The removal stops this action and may free the node: touch neither afterwards.
    target_->removeFromParent(true);
}

std::unique_ptr<Action> RemoveSelf::clone() const {
    return std::make_unique<RemoveSelf>();
}

std::unique_ptr<CallFunc> callFunc(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}

std::unique_ptr<RemoveSelf> removeSelf() {
    return std::make_unique<RemoveSelf>();
}

}  // namespace engine
