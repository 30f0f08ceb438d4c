#pragma once
// The trap building: its slots as a paged strip of cells (a cell with a catch
// is tapped to take it), and below them the baits the player may set, one row
// each with its cost, chance and catch. A tapped bait row sets a trap in the
// first free slot at once; no time passes.
//
// Layout nodes: `BG`, `Panel_2` holding the plate `FileNode_2` (`Text_13`, `btnClose`
// -> "onClose"), `top` with `Box` (paged TableView), `btnL` ("onPrev"), `btnR`
// ("onNext"); `Panel_1` with `Image_5`, `Text_1`, `Text_3`, `Text_2`; `List` (bait rows).
// Events: `onBuildData`, `onLanguage`. No animations.

#include "app/views/Common/SlotStrip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class TrapView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<TrapView> RESOURCE_FILENAME{"Trap.TrapView"};
    static void describe(mvc::Methods<TrapView> m) {
        m.add(WH_CALLBACK(onClose), WH_CALLBACK(onPrev), WH_CALLBACK(onNext));
    }
    // The slot strip, for what the player sees of it.
    const SlotStrip& strip() const { return strip_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onClose() {}
    void onPrev() { strip_.prev(); }
    void onNext() { strip_.next(); }
    void onBuildData() { listBaits(); }
    void onLanguage() { languagePass(); }
    void languagePass();
    // One row per bait open now, in the table's order.
    void listBaits();

    SlotStrip strip_;
};

}  // namespace views
