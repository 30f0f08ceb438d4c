/*
 * Passes keys to the owner's callback one at a time, each step scheduling the next while keys
 * remain.
 */
#include "app/views/Common/RowFill.h"

#include "app/util/util.h"

namespace views {

void RowFill::start(std::vector<std::string> keys, AddRow add) {
    state_ = std::make_shared<State>();
    state_->keys = std::move(keys);
    state_->add = std::move(add);
    step(state_);
}

void RowFill::step(const std::weak_ptr<State>& weak) {
    // The locked pointer keeps the keys and callback alive through this step, even if add stops or
    // restarts the fill.
    std::shared_ptr<State> state = weak.lock();
    if (!state || state->next >= state->keys.size()) return;
    const std::string key = state->keys[state->next++];
    state->add(key);
    if (state->next < state->keys.size()) util::delay(0, [weak] { step(weak); });
}

}  // namespace views
