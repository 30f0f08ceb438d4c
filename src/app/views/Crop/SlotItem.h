#pragma once
// One crop or brew row: the yield's name and amount, the hours until ready, and
// what a planting needs against the bag and the storage bin (chips on the farm,
// one rich text at the wine barrel), dimmed while short. The look is drawn when
// the row enters the list; a tap tests the stock afresh and toasts `notenough`
// or plants in the first free slot.
//
// Layout nodes: `Btn` ("onClick"), `ItemGet`, `TimeMax`, `tvRichText` (grid of chips) or
// `Require` (RichText). Events: `onLanguage`.

#include <string>

#include "app/views/Crop/SlotView.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class SlotItem : public mvc::LayoutBase {
public:
    static void describe(mvc::Methods<SlotItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The CROP or ALCO key.
    void setKey(const std::string& key) { key_ = key; }
    const std::string& key() const { return key_; }

protected:
    explicit SlotItem(SlotTable table) : family_(slotFamily(table)) {}
    void onCreate() override;
    void onEnterView() override;

private:
    // Short needs: the toast; else the planting or brewing.
    void onClick();
    void onLanguage() { setTexts(); }
    // Yield, hours and needs in the current language.
    void setTexts();

    const SlotFamily& family_;
    std::string key_;
};

}  // namespace views
