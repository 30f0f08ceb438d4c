#pragma once
// A row of item cells, three to a page, showing one box of the game save
// (the register tray by default). Tapping its cells takes goods into the bag;
// it answers the bag's give-item handshake to take goods from the bag. When a
// strip that shows the register leaves the screen, goods left there are dropped.
//
// Layout nodes: `box` (pages of cells), `btnL`, `btnR` (arrows, callbacks
// "onPrev" and "onNext"). Events: `onGiveItem`, `onItemChange`, `onCheckGive`.

#include <optional>
#include <string>

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace customNodes {
class TablePages;
}

namespace views {

class ItemGetList : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ItemGetList> RESOURCE_FILENAME{"Common.ItemGetList"};
    // The screen of the cells.
    static constexpr const char* kCellScreen = "Bag.BagItem";
    // Cells per page.
    static constexpr int kPerPage = 3;
    static void describe(mvc::Methods<ItemGetList> m) { m.add(WH_CALLBACK(onPrev), WH_CALLBACK(onNext)); }

    // Shows another box from now on and rebuilds at once.
    void setBox(const std::string& box);
    // Units taken from a bag stack per give (none: the whole stack).
    void setGiveNum(std::optional<double> units) { giveNum_ = units; }
    // Whether the strip takes goods from the bag; read at the next handshake.
    void setGiveEnable(bool enable) { giveEnable_ = enable; }
    // Whether tapping a cell moves its stack into the bag; applies to the cells shown too.
    void setGetEnable(bool enable);
    // The box shown.
    const std::string& box() const { return box_; }

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    void onPrev();
    void onNext();
    void onGiveItem(engine::EventCustom& event, int pos);
    // Whether the strip answers yes to a give: enabled and shown.
    bool takesGoods() const;
    void onItemChange() { rebuild(); }
    void onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer);
    // Recreates every cell from the save, keeping the page shown.
    void rebuild();
    // Shows each arrow only where there is a page to turn to.
    void updateArrows();

    customNodes::TablePages* pages_ = nullptr;
    std::string box_ = "register";
    std::optional<double> giveNum_;
    bool giveEnable_ = true;
    bool getEnable_ = true;
};

}  // namespace views
