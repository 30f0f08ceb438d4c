#pragma once
// The marsh-gas tank dialog over the washroom: first the offer to build the
// tank, then the tank itself, whose two input cells take stacks from the bag
// (the bag panel stands beside it) and whose output cell gathers fertilizer.
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_7` (faded), the plate
// `FileNode_1` (`Text_13`, `btnClose` -> "onClose"), `lyMarshGas` holding
// `Panel_update` (`Desc`, `Text_2_0`, `Require`, `Text_2_0_0`, `Time`, `btnOK` and the
// hidden `lvBtn` -> "onUpgrade") and `Panel_MarshGas` (`describe`, `TVBox`, `Text_8`,
// `ndHolderPlaceMarshGas`). Ranges "show", "close".
// Events: `onBuildData`, `onLanguage`, `onCheckGive`, `onGiveItem`.

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ToiletItem : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ToiletItem> RESOURCE_FILENAME{"Toilet.ToiletItem"};
    static constexpr const char* kScreen = "Toilet.ToiletItem";
    static void describe(mvc::Methods<ToiletItem> m) { m.add(WH_CALLBACK(onUpgrade), WH_CALLBACK(onClose)); }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // Builds the tank when its cost is at hand, else toasts `notenough`.
    void onUpgrade();
    // Takes the bag panel away with the dialog once the tank stands.
    void onClose();
    void onBuildData() { refresh(); }
    void onLanguage() { languagePass(); }
    // Every bag stack is offered here while the dialog is in front (a give before the tank is dropped).
    void onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer);
    void onGiveItem(int pos);
    void languagePass();
    // The build button's look, and the tank panel with the bag beside it once the tank stands.
    void refresh();
};

}  // namespace views
