/*
 * Provides the missing-action warning and the duration clamp used by the action classes.
 */
#include "engine/actions/ActionSupport.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine {

void warnMissingAction(const char* who) {
    log::warn(std::string(who) + ": no action given; it does nothing");
}

float nonNegative(float seconds) {
    // 0.0f stays first: comparisons with NaN are false, so std::max returns its first argument.
    return std::max(0.0f, seconds);
}

}  // namespace engine
