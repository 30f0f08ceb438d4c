#pragma once
// The busy overlay ("Dialog.ChargeDialog", the scenes' charge layer): a
// full-screen layer that catches every tap while a native service answers, and
// closes itself when its time is up. Only the scenes' showChargeDialog opens it.

namespace ctr::screens {

// The screen name of the busy overlay.
inline constexpr const char* kChargeDialog = "Dialog.ChargeDialog";

class BusyScreen {
public:
    virtual ~BusyScreen() = default;
    // Replaces the overlay's own time (20 s) before it closes itself.
    virtual BusyScreen& setDelay(double seconds) = 0;
};

}  // namespace ctr::screens
