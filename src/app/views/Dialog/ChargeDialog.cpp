#include "app/views/Dialog/ChargeDialog.h"

namespace views {

ctr::screens::BusyScreen& ChargeDialog::setDelay(double seconds) {
    if (seconds > 0) delay_ = seconds;
    return *this;
}

void ChargeDialog::onEnterView() {
    if (timed_) return;
    timed_ = true;
    // Bound to the overlay: closed by name first, it is gone and the timer with it.
    scheduleOnce(delay_.value_or(kDefaultDelay), [this] { close(); });
}

}  // namespace views
