#pragma once
// The tutorial's hand: fades in at the pointed spot and then mimes a tap again
// and again, after a fresh random pause each time, until it is closed or
// removed with its parent. It decides nothing and takes no touches.
//
// Layout nodes: `sp` (the hand). Ranges: "show", "click", "close", "idle". No callbacks.

#include "packages/mvc/ViewBase.h"

namespace views {

class Guide : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Guide> RESOURCE_FILENAME{"Common.Guide"};
    // The pause before each click is drawn uniformly from this range, in seconds, by the
    // hand's own generator (the game's draws stay the same however often it clicks).
    static constexpr double kPauseMin = 0.5;
    static constexpr double kPauseMax = 1.0;

    // Draws the hand after every screen of the scene, whatever lies above the pointer in
    // the tree (the tutorial does not ask for it today).
    void setTop();
    // Clicks played since the pointer was built.
    int clicks() const { return clicks_; }

protected:
    void onEnterView() override;

private:
    // Waits a random pause on the current scene, then clicks and waits again, for as
    // long as the pointer stays on stage in the same visit.
    void scheduleClick(unsigned visit);

    int clicks_ = 0;
    // Counts entries, so that a pause pending from an earlier visit starts no second cycle.
    unsigned visit_ = 0;
};

}  // namespace views
