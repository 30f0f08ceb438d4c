#pragma once
// The reward collect dialog: the two reward boxes (granted packs, video
// rewards) in strips, and one button that asks the rules to move their stacks
// into the bag (`ctr::player::collectRewardBoxes`).
//
// Layout nodes: `ly`, `BG`, `Panel_1`, plate `FileNode_1` (`btnClose` ->
// "onClose"), `shop`, `ItemList_buy`, `send`, `ItemList_send`, `btnGet` ("onGet").
// Events: `onLanguage`.

#include "packages/mvc/ViewBase.h"

namespace views {

class ShopDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ShopDialog> RESOURCE_FILENAME{"Dialog.ShopDialog"};
    static void describe(mvc::Methods<ShopDialog> m) { m.add(WH_CALLBACK(onGet), WH_CALLBACK(onClose)); }

    // Collect all: moves what fits, in order, stopping at the first misfit.
    void onGet();

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onClose() {}
    void onLanguage() { setTexts(); }
    void setTexts();
};

}  // namespace views
