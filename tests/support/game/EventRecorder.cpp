/*
 * Adds one fixed listener per requested name on the director's dispatcher, all appending to the
 * same list as events arrive, so the list keeps the order across names.
 */
#include "support/game/EventRecorder.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace game_support {

EventRecorder::EventRecorder(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // By name, whatever the payload: the recorder keeps it as it came.
        listeners_.push_back(engine::director().events().addFixedListener(
            name,
            [this, name](engine::EventCustom& e) {
                entries_.push_back({name, e.userData});
            },
            1));
    }
}

// The callbacks hold a bare pointer to this recorder, so each listener is removed before the
// entries they write to are destroyed.
EventRecorder::~EventRecorder() {
    for (const auto& listener : listeners_) event::remove(listener);
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> out;
    for (const auto& entry : entries_) out.push_back(entry.name);
    return out;
}

int EventRecorder::count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

}  // namespace game_support
