#pragma once
// The screens of the farm and the wine barrel as one family: at the top the
// paged strip of the building's slots (their cells take a ready yield into the
// bag), beneath it one row per crop or brew. A row's tap plants or brews in
// the first free slot through the player controller; the list is rebuilt on
// `onBuildData`, the cells redraw themselves.
//
// Layout nodes: `BG`, `Panel_2`, the plate `FileNode_2` with `Text_13` and `btnClose`
// ("onClose"), `top` with `Box` (paged TableView), `btnL` ("onPrev") and `btnR` ("onNext"),
// `Panel_1` with the member's three header captions, `List` (the rows).
// Events: `onBuildData`, `onLanguage`.

#include <string>

#include "app/views/Common/SlotStrip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// The design table a member lists.
enum class SlotTable { Crop, Alco };

struct SlotFamily {
    SlotTable table;
    const char* building;     // the building whose slots the strip shows; its name is the title
    const char* rowScreen;    // the row view
    const char* takeCaption;  // header nodes over the yield, the hours and the needs
    const char* timeCaption;
    const char* needCaption;
    bool chips;  // a row's needs are chips in `tvRichText` (else the rich text `Require`)
};

// The member of a table.
const SlotFamily& slotFamily(SlotTable table);

class SlotView : public mvc::ViewBase {
public:
    static void describe(mvc::Methods<SlotView> m) {
        m.add(WH_CALLBACK(onPrev), WH_CALLBACK(onNext), WH_CALLBACK(onClose));
    }

    // The slot strip.
    const SlotStrip& strip() const { return strip_; }

protected:
    explicit SlotView(SlotTable table) : family_(slotFamily(table)) {}
    void onCreate() override;
    void onEnterView() override;

private:
    void onPrev() { strip_.prev(); }
    void onNext() { strip_.next(); }
    // The close button: nothing of its own, so the screen closes.
    void onClose() {}
    void onBuildData() { rebuild(); }
    void onLanguage() { setTexts(); }
    // Title and header captions.
    void setTexts();
    // Empties the list and adds a row per crop or brew, in display order.
    void rebuild();

    const SlotFamily& family_;
    SlotStrip strip_;
};

}  // namespace views
