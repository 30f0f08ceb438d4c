#pragma once
// The travel confirmation of an ordinary place: besides what every travel dialog shows, up to
// four goods one may find there (two gathered, two hunted), each a display-only cell.
// A journey of 8 hours or more that Go starts completes the long-journey achievement.
//
// Layout nodes (besides TravelDialog's): `Panel_1` with `Text_1`, `Item1`, `Item2` and
// `Panel_1_0` with `Text_2`, `Item3`, `Item4` (Bag.BagItem cells).

#include <string>

#include "app/views/Dialog/TravelDialog.h"

namespace views {

class PlaceDescDialog : public TravelDialog {
public:
    static constexpr mvc::Resource<PlaceDescDialog> RESOURCE_FILENAME{"Dialog.PlaceDescDialog"};
    static constexpr const char* kScreen = "Dialog.PlaceDescDialog";
    static void describe(mvc::Methods<PlaceDescDialog> m) { TravelDialog::describe(m); }

protected:
    // The hours unrounded, in their shortest form.
    std::string hoursText(double hours) const override;
    void fillOwn() override;

private:
    void onOK() override;
};

}  // namespace views
