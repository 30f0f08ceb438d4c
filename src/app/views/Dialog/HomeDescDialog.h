#pragma once
// The smaller travel confirmation of the special places (home, the market, the two camps and
// the dungeon's entrance): no goods list, the hours written with one decimal.

#include <string>

#include "app/views/Dialog/TravelDialog.h"

namespace views {

class HomeDescDialog : public TravelDialog {
public:
    static constexpr mvc::Resource<HomeDescDialog> RESOURCE_FILENAME{"Dialog.HomeDescDialog"};
    static constexpr const char* kScreen = "Dialog.HomeDescDialog";
    static void describe(mvc::Methods<HomeDescDialog> m) { TravelDialog::describe(m); }

protected:
    // The hours with one decimal ("0.0", "1.9").
    std::string hoursText(double hours) const override;

private:
    void onOK() override;
};

}  // namespace views
