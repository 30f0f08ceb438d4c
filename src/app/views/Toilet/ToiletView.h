#pragma once
// The washroom: relieving oneself (one hour, again after a cool-down, shown
// under the button while it runs) and the way to the marsh-gas tank dialog.
//
// Layout nodes: `BG`, the plate `FileNode_1` (`Text_13`, `btnClose` -> "onClose"),
// `lyContentShit` (holds the Toilet.ShitItem row), `btnShit` ("onShit"), `btnOK`
// ("onUpgrade"), `cooldown`, and hidden: `TVBox2`, `lyMarshGas` with `Panel_update`
// (`lvBtn` -> "onUpgrade", `Name`, `Desc`, `Text_2_0`, `Require`, `Text_2_0_0`, `Time`)
// and `Panel_MarshGas` (`describe`, `TVBox`, `Text_8`, `ndHolderPlaceMarshGas`).
// Events: `onBuildData`, `onLanguage`. No animations.

#include "packages/mvc/ViewBase.h"

namespace views {

class ToiletView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ToiletView> RESOURCE_FILENAME{"Toilet.ToiletView"};
    static void describe(mvc::Methods<ToiletView> m) {
        m.add(WH_CALLBACK(onShit), WH_CALLBACK(onUpgrade), WH_CALLBACK(onClose));
    }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // Relieves when the cool-down is over and the bag takes the dung; else says why.
    void onShit();
    // Opens the marsh-gas tank dialog.
    void onUpgrade();
    void onClose() {}
    void onBuildData() { refresh(); }
    void onLanguage() { languagePass(); }
    void languagePass();
    // The relieve button and the cool-down, and the tank's name once it stands.
    void refresh();
};

}  // namespace views
