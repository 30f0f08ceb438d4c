#pragma once
// The busy overlay: a dark layer over everything, "Now Loading...", taking
// every tap while an outside service works. It closes when its opener closes
// it by name, or by itself after its delay (20 s unless set), so a service that
// never answers cannot lock the game.
//
// Layout nodes: `BG` (touch-taking backdrop), `NowLoading`. No callbacks, no events.

#include <optional>

#include "app/controllers/screens/BusyScreen.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ChargeDialog : public mvc::ViewBase, public ctr::screens::BusyScreen {
public:
    static constexpr mvc::Resource<ChargeDialog> RESOURCE_FILENAME{"Dialog.ChargeDialog"};
    // Seconds it stays when no delay was set.
    static constexpr double kDefaultDelay = 20;

    // Seconds before it closes itself; read when it enters the screen.
    ctr::screens::BusyScreen& setDelay(double seconds) override;

protected:
    void onEnterView() override;

private:
    std::optional<double> delay_;
    bool timed_ = false;
};

}  // namespace views
