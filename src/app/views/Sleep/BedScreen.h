#pragma once
// What the two bed screens share: the bed's level, an hours picker that shows
// the hour of waking, what the hours restore, and the button row (level up
// while the bed can still be raised, sleep). The heating screen adds a switch
// for a fire by the bed, which burns wood each hour and caps the hours at what
// the wood in the bag and the storage bin pays for.
//
// Layout nodes: `BG`, the plate `FileNode_1` (`Text_13`, `btnClose` -> "onClose"),
// `Text_1`, `wakeTime`, `Text_2_0_1`, `level`, `Time` (Common.NumUpDown),
// `itemGet`, `itemGet_1` (RichText), `Text_2`, `Require` (RichText), `CheckWood`
// (check box -> "onCheckWood"), `Time_0`, `Text_2_0_0`, `btnList` (Common.ListButton).
// Events: `onBuildData`, `onItemChange` (wood dropped from the bag panel beside the
// screen), `onLanguage`. No animations.

#include <optional>

#include "packages/mvc/ViewBase.h"

namespace views {

class BedScreen : public mvc::ViewBase {
public:
    static void describe(mvc::Methods<BedScreen> m) { m.add(WH_CALLBACK(onClose), WH_CALLBACK(onCheckWood)); }
    // The row's sleep button: the picker's hours, with the fire when it is switched on; a fire
    // the wood at hand no longer pays for is refused with a toast.
    void onSleep();
    // The row's level-up button: the bed's level-up confirmation.
    void onUpgrade();

protected:
    void onCreate() override;
    void onEnterView() override;
    // Whether this screen offers the fire by the bed.
    virtual bool heating() const = 0;

private:
    void onClose() {}
    // The switch turned on or off: the wood is checked again, with a toast when there is none.
    void onCheckWood() { refresh(true); }
    void onBuildData() { refresh(false); }
    void onItemChange() { refresh(false); }
    void onLanguage() { languagePass(); }
    // The headers and the title, then a refresh.
    void languagePass();
    // Level, clock, buttons, the fire's hours and the gains; byTap: the switch was just tapped.
    void refresh(bool byTap);
    // The picker's listener: the gains (and the wood) for the hours, kept within 1..10.
    int showHours(int hours);
    // Shows the hour of waking for the picker's hours from the current hour.
    void showClock();
    // Whether the fire's switch is on.
    bool woodOn() const;
};

}  // namespace views
