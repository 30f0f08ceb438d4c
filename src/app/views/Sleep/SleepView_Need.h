#pragma once
// The bed screen once the heating research is learned: the fire's switch, the
// wood the chosen hours burn, and hours capped by the wood at hand.
// Layout and handlers: see BedScreen.

#include "app/views/Sleep/BedScreen.h"

namespace views {

class SleepView_Need : public BedScreen {
public:
    static constexpr mvc::Resource<SleepView_Need> RESOURCE_FILENAME{"Sleep.SleepView_Need"};

protected:
    bool heating() const override { return true; }
};

}  // namespace views
