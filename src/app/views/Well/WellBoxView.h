#pragma once
// The well: its dig level, the water it yields a day (none in winter) and the
// water waiting in it, with a row of buttons: take all the water into the bag,
// the shower dialog, and digging one level deeper while it can go deeper.
//
// Layout nodes: `BG`, the plate `FileNode_1` (`Text_13`, `btnClose` -> "onClose"),
// `txtWellLevel`, `level`, `txtWellProduction`, `production`, `curwater`, `waternum`,
// `btnList` (Common.ListButton). Events: `onBuildData`, `onItemChange` (the bag's room for the
// water), `onLanguage`. No animations.

#include "packages/mvc/ViewBase.h"

namespace views {

class WellBoxView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<WellBoxView> RESOURCE_FILENAME{"Well.WellBoxView"};
    static void describe(mvc::Methods<WellBoxView> m) { m.add(WH_CALLBACK(onClose)); }

    // Moves the well's water into the bag (no time passes); says why when it cannot.
    void onGetWater();
    // Opens the shower dialog.
    void onUpdate();
    // Opens the dig level-up confirmation.
    void onUpgrade();

protected:
    void onCreate() override;
    void onEnterView() override { languagePass(); }

private:
    void onClose() {}
    void onBuildData() { refresh(); }
    void onItemChange() { refresh(); }
    void onLanguage() override { languagePass(); }
    void languagePass();
    // Level, yield, water and the button row.
    void refresh();
};

}  // namespace views
