#pragma once
// The give-item handshake between a tapped bag cell and the screen in front
// that takes goods from the bag, and the item cell the box strips fill
// themselves with. The bag cell dispatches "onCheckGive" with a GiveAnswer; the
// front-most taker answers and stops the event; an allowed give then
// dispatches "onGiveItem" with the bag position (an int, from 1).

#include <functional>
#include <optional>
#include <string>

namespace views {

// The taker's answer: whether it takes the item, and optionally the box it goes to
// ("bigBox" takes every item, also those marked keep).
using GiveAnswer = std::function<void(bool canGive, std::optional<std::string> targetBox)>;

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
