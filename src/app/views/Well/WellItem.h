#pragma once
// The shower dialog over the well: first the offer to build the shower place,
// then the shower itself (water for morale, again after a cool-down shown under
// its button), with the row of what it needs, gives and takes.
//
// Layout nodes: `BG`, `Panel_7` (faded), the plate `FileNode_1` (`Text_13`, `btnClose`
// -> "onClose"), `Panel_update` (`Desc`, `Text_2_0`, `Require`, `Text_2_0_0`, `Time`,
// `btnOK` -> "onUpdate"), `Panel_shower` (`btnShower` -> "onShower", `lyContentShower`
// holding the Toilet.ShowerItem row, `cooldown_1`). Ranges "show", "close".
// Events: `onBuildData`, `onLanguage`.

#include "packages/mvc/ViewBase.h"

namespace views {

class WellItem : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<WellItem> RESOURCE_FILENAME{"Well.WellItem"};
    static constexpr const char* kScreen = "Well.WellItem";
    // The science key learned once the shower place stands.
    static constexpr const char* kShowerPlace = "showerPlace";
    static void describe(mvc::Methods<WellItem> m) {
        m.add(WH_CALLBACK(onUpdate), WH_CALLBACK(onShower), WH_CALLBACK(onClose));
    }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // Builds the shower place when its wood is at hand, else toasts `notenough`.
    void onUpdate();
    // Showers when the cool-down is over and the water at hand, else says why.
    void onShower();
    void onClose() {}
    void onBuildData() { refresh(); }
    void onLanguage() { languagePass(); }
    void languagePass();
    // Once the shower stands: its panel, the cool-down and the shower button's look.
    void refresh();
};

}  // namespace views
