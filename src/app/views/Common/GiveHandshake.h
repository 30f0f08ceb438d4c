#pragma once
// The give-item handshake between a tapped bag cell and the screen in front
// that takes goods from the bag, and the item cell the box strips fill
// themselves with. The bag cell dispatches `onCheckGive` with a GiveAnswer; the
// front-most taker answers and stops the event; an allowed give then
// dispatches `onGiveItem` with the bag position (an int, from 1).

#include <string>

#include "app/util/EventIds.h"

namespace views {

// The taker's answer, named with the handshake's events.
using GiveAnswer = event::GiveAnswer;

// What a box strip asks of its item cells (the screen "Bag.BagItem" implements it).
class BoxCell {
public:
    virtual ~BoxCell() = default;
    // Shows the stack at that position (from 1) of the box.
    virtual void setPos(const std::string& box, int pos) = 0;
    // Makes the cell a blank filler.
    virtual void setNull() = 0;
    // Whether a tap moves the cell's stack into the bag.
    virtual void setMoveEnable(bool enable) = 0;
};

}  // namespace views
