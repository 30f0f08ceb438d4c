#pragma once
// The gift bag of the main screen's top bar: shown while either reward box holds
// something; a tap opens the reward collect dialog.
//
// Layout nodes: `lvBtn` (the bag, callback "onGetItem"). Events: `onItemChange`.

#include "packages/mvc/ViewBase.h"

namespace views {

class ShopButton : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<ShopButton> RESOURCE_FILENAME{"Common.ShopButton"};
    // The dialog a tap opens.
    static constexpr const char* kShopDialog = "Dialog.ShopDialog";
    static void describe(mvc::Methods<ShopButton> m) { m.add(WH_CALLBACK(onGetItem)); }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onGetItem();
    void onItemChange() { evaluate(); }
    // Shows the bag exactly when a reward box holds a stack.
    void evaluate();
};

}  // namespace views
