#pragma once
// The storage bin: a grid of cells over the box `bigBox`, with the bag panel
// open beneath it without its mask, so stacks move both ways by tapping. It
// takes every bag stack given to it (also `keep` items); its buttons raise the
// bin a level (4 slots more, up to 96) and put the whole bag in.
//
// Layout nodes: `BG`, `full`, plate `FileNode_2` (`Text_13`, `btnClose` ->
// "onClose"), `ListView_1` holding `Box` (grid), `btnList` (Common.ListButton).
// Events: `onBuildData`, `onGiveItem`, `onCheckGive`, `onLanguage`.

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class BigBoxView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<BigBoxView> RESOURCE_FILENAME{"Bag.BigBoxView"};
    // The screen name it opens under (lower dialog layer).
    static constexpr const char* kScreen = "Bag.BigBoxView";
    // Cells added per frame while the grid fills.
    static constexpr int kCellsPerFrame = 4;
    static void describe(mvc::Methods<BigBoxView> m) { m.add(WH_CALLBACK(onClose)); }

    // Moves every bag stack into the bin, last first; one `bagfull` toast when some stay.
    void onDown();
    // Moves into the bin every bag stack of an item the bin already holds, last first, saying
    // nothing of what does not fit (no button offers it yet).
    void onUp();
    // Opens the level-up confirmation of the chain `bigBoxUpdate`.
    void onUpgrade();
    // Cells made so far (cell i shows bin slot i).
    int cellCount() const { return curBoxCount_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onClose();
    void onBuildData();
    void onGiveItem(int pos);
    void onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer);
    void onLanguage();
    // Adds up to kCellsPerFrame cells, then goes on next frame until every slot has one.
    void addCells();
    void queueButtons();

    int curBoxCount_ = 0;
    bool filling_ = false;
};

}  // namespace views
