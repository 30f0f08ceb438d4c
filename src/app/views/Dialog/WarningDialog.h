#pragma once
// The one-time notice of the world map's first visit in a game: one text and
// an OK and a close button, either of which removes it at once. It fills the
// layer it opens in, so its panel stands centred over the main area.
//
// Layout nodes: `BG` (takes the taps that miss the panel), `setting` with
// `Image_2`, `Image_1` and `Panel_1` holding `Desc2` (RichText), `btnClose`
// ("onClose"), `btnOK` ("onOK"). No animations.

#include "packages/mvc/ViewBase.h"

namespace views {

class WarningDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<WarningDialog> RESOURCE_FILENAME{"Dialog.WarningDialog"};
    static void describe(mvc::Methods<WarningDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

protected:
    void onEnterView() override;

private:
    void onOK() { playClose(); }
    void onClose() {}
};

}  // namespace views
