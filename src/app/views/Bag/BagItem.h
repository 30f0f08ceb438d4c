#pragma once
// The item cell: one slot of an item box (the bag, the storage bin, a strip's
// box), one stack shown by key, a display-only item, or a milestone gift.
// A tap on a bag cell gives the stack to the screen in front that takes items
// or selects it (`onItemSelect`); a tap on another box's cell takes the stack
// into the bag. Cells are pooled: every setter binds the cell afresh, so
// nothing of an earlier user shows.
//
// Layout nodes (Bag.BagItem, and Bag.SuccessItem for gifts): `Panel_1` (tap,
// callback "onClick"), `Image_4` (empty slot), `Image_6` (filled slot), `Name`,
// `LayProgress` with `pbDurable` (wear bar), `Num`, `ItemIcon` (the item's picture); gifts add `complete_1`
// and the ranges "idle", "flash", "complete". Events: `onItemChange`, `onLanguage`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/views/Common/GiveHandshake.h"
#include "app/views/Dialog/ItemDetailRecord.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// Runs the give-item handshake's question for an item: whether the screen in
// front takes it ("bigBox" takes everything, other takers no `keep` item).
bool askGive(const std::string& itemKey);

class BagItem : public mvc::LayoutBase, public BoxCell {
public:
    static constexpr mvc::Resource<BagItem> RESOURCE_FILENAME{"Bag.BagItem"};
    // The screen name, and the layout of milestone gifts.
    static constexpr const char* kScreen = "Bag.BagItem";
    static constexpr const char* kSuccessLayout = "Bag.SuccessItem";
    static void describe(mvc::Methods<BagItem> m) { m.add(WH_CALLBACK(onClick)); }

    // A display-only item: its key and amount, and the pseudo box it stands for.
    struct ShowInfo {
        std::string key;
        double count = 0;
        std::string box = kVirtualCook;
    };

    // Shows the stack at that slot (from 1) of the box; the move switch turns on again.
    void setPos(const std::string& box, int pos) override;
    // An empty filler slot.
    void setNull() override;
    // Whether a tap takes the stack of a box other than the bag.
    void setMoveEnable(bool enable) override { canMove_ = enable; }
    // Shows the first bag stack of the key (none when the bag holds none).
    void setItemKey(const std::string& key);
    // The key shown.
    const std::optional<std::string>& getItemKey() const { return key_; }
    // Writes the text on the cell's name line, whatever the cell shows (no screen asks yet);
    // the next redraw puts the item's name back.
    void setSelect(const std::string& text);
    // A display-only item with its amount (cooking dialog).
    void setCookItem(const ShowInfo& info);
    // A display-only item whose amount is unknown: "??" (place description).
    void setPlaceItem(const ShowInfo& info);
    // A milestone gift: key, count, points needed and reached, claim mark.
    void setAchItem(const ItemDetailRecord& info);
    // Plays the gift's look: claimed, claimable (flashing) or not yet reached.
    void refreshAchItem();
    // A frozen copy of the cell's look (a pooled cell that never redraws).
    std::shared_ptr<BagItem> clone();
    // The sequence number of the stack shown; 0 when none.
    int64_t seq() const { return seq_; }
    // The box and slot bound (slot 0 or less: none).
    const std::string& box() const { return box_; }
    int pos() const { return pos_; }
    // Whether a tap on another box's stack takes it.
    bool canMove() const { return canMove_; }
    // Whether the item shown may be given to the screen in front now.
    bool canGive() const;

protected:
    void onCreate() override;

private:
    void onClick();
    void onItemChange() { refresh(); }
    void onLanguage() { refresh(); }
    // Rereads the slot and draws it.
    void refresh();
    // Draws the stack (or nothing) in the slot's look.
    void showSlot(const std::optional<std::string>& key, double amount, std::optional<double> wear);
    // Every node back to a bound cell's look and every mode field cleared.
    void reset();
    // Whether a tap at this frame is the first on any cell.
    static bool firstTapThisFrame();
    void takeIntoBag(const std::string& key);
    bool isClaimed() const;

    int pos_ = -1;
    std::string box_;
    std::optional<std::string> key_;
    int64_t seq_ = 0;
    bool canMove_ = true;
    bool noRefresh_ = false;
    ItemDetailRecord gift_;  // milestone mode only
};

}  // namespace views
