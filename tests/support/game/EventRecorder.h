#pragma once
// Records the broadcast events of chosen names in the order they were sent, for
// tests of what the rules announce and in which order.

#include <any>
#include <string>
#include <vector>

#include "app/util/event.h"

namespace game_support {

class EventRecorder {
public:
    struct Entry {
        std::string name;
        std::any payload;
    };

    // Starts listening to the events of these names (the ids' `name`).
    explicit EventRecorder(const std::vector<std::string>& names);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Every recorded event, oldest first.
    const std::vector<Entry>& entries() const { return entries_; }
    // The recorded names, oldest first.
    std::vector<std::string> names() const;
    // How many events of the name were recorded.
    int count(const std::string& name) const;
    // Forgets what was recorded.
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    std::vector<event::Listener> listeners_;
};

}  // namespace game_support
