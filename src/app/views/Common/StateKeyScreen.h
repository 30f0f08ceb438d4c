#pragma once
// What the state gauge asks of the state information screen ("Dialog.StatueDialog"):
// which state to describe. That screen implements it when it is built.

#include <string>

namespace views {

// A screen that shows one player state, chosen by its state key.
class StateKeyScreen {
public:
    virtual ~StateKeyScreen() = default;
    // Shows the state of the key ("hp", "full", "moist", "ps", "san", "temp", "time").
    virtual void setKey(const std::string& key) = 0;
};

}  // namespace views
