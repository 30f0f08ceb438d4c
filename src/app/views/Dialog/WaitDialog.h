#pragma once
// The wait overlay shown while an action's hours pass: the action's text, a bar
// filling from the left with a small figure running along it, and the action's
// sound. It takes every touch, cannot be shortened, and when its seconds are up
// it goes at once and calls the action's completion.
//
// The completion is never lost: should the overlay leave the screen before its
// time (its dialogs all closed, its scene replaced), the completion runs on the
// next frame, as long as the game that paid for the action is still played.
//
// Layout nodes: `BG_0` (full-screen touch catcher), `BG` (the dim, 184 units
// short of the top), `NowLoading` (wait text), `Loading` (bar), `Panel_1` (the
// figure's lane, its width the run) holding `loadingman` (skeleton, "run").
// No callbacks, no events, no animations.

#include <cstdint>
#include <functional>
#include <string>

#include "app/controllers/screens/WaitScreen.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class WaitDialog : public mvc::ViewBase, public ctr::screens::WaitScreen {
public:
    static constexpr mvc::Resource<WaitDialog> RESOURCE_FILENAME{"Dialog.WaitDialog"};

    // Shows the key's WAIT_KEY text (empty for a key without one) and plays its sound,
    // then fills the bar over the seconds and calls done once the overlay is gone.
    ctr::screens::WaitScreen& setKey(const std::string& waitKey, double seconds,
                                     std::function<void()> done) override;

protected:
    // Takes the size of the layer it opens in, so the dim keeps its margin on any screen.
    void onEnterView() override;
    // Leaving before the time is up hands the completion on (see the class comment).
    void onExitView() override;

private:
    // One frame: the fill and the figure follow the elapsed share of the wait.
    void step(float seconds);
    // Places the bar and the figure for a share of the wait, 0 to 1.
    void show(double share);
    // The time is up: full bar, the overlay goes, then the completion.
    void finish();

    std::function<void()> done_;
    double seconds_ = 0;
    double elapsed_ = 0;
    // The game the action was paid in (ctr::player::gameGeneration).
    unsigned game_ = 0;
    uint64_t timer_ = 0;
    uint64_t update_ = 0;
};

}  // namespace views
