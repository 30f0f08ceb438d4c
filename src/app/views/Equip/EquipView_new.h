#pragma once
// The equipment screen's second look: the same frame, tabs, slots and lists
// without the profession portrait, on a larger name plate. Nothing opens it; it
// listens to nothing and sets nothing, so it shows its layout as it stands, and
// its frame's close button closes it.
//
// Layout nodes: as `Equip.EquipView` without `Image_18` and `profession`.

#include "packages/mvc/ViewBase.h"

namespace views {

class EquipView_new : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<EquipView_new> RESOURCE_FILENAME{"Equip.EquipView_new"};
    static void describe(mvc::Methods<EquipView_new> m) { m.add(WH_CALLBACK(onClose)); }

private:
    // The frame's close button: nothing to do before the view base closes the screen.
    void onClose() {}
};

}  // namespace views
