#pragma once
// The effect controller (`ctr::effect`): the short flight of an item cell
// towards the bag button when its stack has just gone into the bag, and the
// generic move-then-callback it is made of.
//
// What a cell must do: a cell that shows a box other than the bag (the loot
// register, the storage bin, a farm or brewing slot) calls moveItem on every
// `onItemChange`, before it refreshes, with its key, its stack's sequence
// number, itself and a way to make a display-only copy of itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/util/event.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace ctr::effect {

// Seconds a flight to the bag takes.
inline constexpr double kFlySeconds = 0.3;

// What a cell offers for its flight.
struct FlyCell {
    std::string key;                           // the item (or product slot) key it shows
    std::optional<int64_t> seq;                // the stack's (or slot's) sequence number; none never flies
    engine::Node* node = nullptr;              // the cell itself: the flight starts at its origin
    std::function<engine::Node::Ptr()> clone;  // a display-only copy that never refreshes
};

// Start-up: after every `onItemChange` has reached the cells, drops the queued records no cell can
// take any more (see pruneQueue). The handle stays registered for the run; tests remove it.
::event::Listener setup();

// Plays the cell's flight when its stack is queued: takes the oldest matching record, puts a copy
// of the cell on the current scene where the cell is, and moves it in kFlySeconds to the bottom
// centre of the screen, where it is removed. At most one flight per call; true when one started.
bool moveItem(const FlyCell& cell);

// Moves the node to the target point of its parent in that many seconds, then calls done (when given).
void moveTo(engine::Node& node, double seconds, engine::Vec2 target, std::function<void()> done = {});

}  // namespace ctr::effect
