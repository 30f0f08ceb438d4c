#pragma once
// Helpers shared by the action implementations; not for game code.

#include <memory>

#include "engine/actions/IntervalActions.h"
#include "engine/core/Action.h"

namespace engine {

// A fresh copy of the action with its static type kept, for composites copying
// their children.
template <class T>
std::unique_ptr<T> cloneAs(const T& action) {
    return std::unique_ptr<T>(static_cast<T*>(action.clone().release()));
}

// Logs that a composite was given no action where it needs one.
void warnMissingAction(const char* who);

// The action itself, or (with a warning naming the caller) a pause of no length
// when it is missing, so that a composite never holds a null child.
template <class T>
std::unique_ptr<T> orNothing(std::unique_ptr<T> action, const char* who) {
    if (action) return action;
    warnMissingAction(who);
    return delayTime(0);
}

// Seconds as a duration: negative and NaN become 0.
float nonNegative(float seconds);

}  // namespace engine
