#pragma once
// The bed screen before the heating research: no fire by the bed, so a sleep
// never burns wood (the layout keeps the heating nodes hidden).
// Layout and handlers: see BedScreen.

#include "app/views/Sleep/BedScreen.h"

namespace views {

class SleepView : public BedScreen {
public:
    static constexpr mvc::Resource<SleepView> RESOURCE_FILENAME{"Sleep.SleepView"};

protected:
    bool heating() const override { return false; }
};

}  // namespace views
