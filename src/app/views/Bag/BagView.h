#pragma once
// The bag panel: the carried bag as a scrolling grid of item cells, one per
// slot, rising from the bottom of the screen. Opened from the bag button with
// its mask (a tap outside closes it), or beside a screen that takes items
// without it. Selecting a cell opens the item details popup above it.
//
// Layout nodes: `lyMask` (callback `onBagHide`), `Panel`, `BG`, `Panel_1`,
// `Image_2`, `lvBox` (list view) holding `Box` (grid). Ranges "show", "close".
// Events: `onBuildData` (cells of new slots), `onItemSelect` (opens the details).

#include "app/controllers/screens/BagPanel.h"
#include "app/views/Dialog/ItemDetailRecord.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class BagView : public mvc::ViewBase, public ctr::screens::BagPanel {
public:
    static constexpr mvc::Resource<BagView> RESOURCE_FILENAME{"Bag.BagView"};
    // The screen name it opens under (bag panel layer).
    static constexpr const char* kScreen = ctr::screens::kBagView;
    static void describe(mvc::Methods<BagView> m) { m.add(WH_CALLBACK(onBagHide)); }

    // Shows or hides the mask that closes the panel on a tap outside it.
    void showMask(bool shown) override;
    // Cells made so far (cell i shows bag slot i).
    int cellCount() const { return curBoxCount_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onBagHide();
    void onBuildData() { addCells(); }
    void onItemSelect(const ItemDetailRecord& record);
    // Appends a pooled cell for every slot the grid lacks.
    void addCells();

    int curBoxCount_ = 0;
};

}  // namespace views
