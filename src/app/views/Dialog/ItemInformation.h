#pragma once
// The item details popup: name, description, type and property chips of one
// item, over a row of the actions its place allows (use, wear, give, drop from
// the bag; take off a worn item; claim a milestone gift; take from another box).
// The claim writes the gift and its mark into the save itself. Each action acts
// once: taps while the popup fades out do nothing, and bag actions first find
// the stack shown again by its sequence number.
//
// Layout nodes: `Panel_5` (body), plate `FileNode_1` (`Text_13`, `btnClose` ->
// "onClose"), `ItemIcon` (the item's picture, hidden without one), `Desc`, `TypeDesc`, `Type`, `effect`,
// `TableView` (chips), `btnList` (Common.ListButton). Events: `onItemDelete` (closes).

#include <optional>
#include <string>

#include "app/views/Dialog/ItemDetailRecord.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ItemInformation : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ItemInformation> RESOURCE_FILENAME{"Dialog.ItemInformation"};
    // The screen name it opens under (top dialog layer).
    static constexpr const char* kScreen = "Dialog.ItemInformation";
    static void describe(mvc::Methods<ItemInformation> m) { m.add(WH_CALLBACK(onClose)); }

    // Shows the item and queues the buttons of its place; an item without a row shows nothing.
    void setKey(const ItemDetailRecord& record);
    // The record shown (its bag position follows the stack while the popup is open).
    const ItemDetailRecord& record() const { return record_; }
    // Whether the popup has begun to close.
    bool isClosing() const { return closing_; }

    // The action buttons: Use (stays open while a stack of the key is left), Wear, Take off
    // (needs a free bag slot), Give, Drop (asks first), Take and Claim (points and room for
    // every piece, else a toast). Each does nothing once the popup began to close.
    void onUse();
    void onEquipWear();
    void onEquipRemove();
    void onGive();
    void onDelete();
    void onTake();
    void onGetItem();

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    bool onClose();
    void onItemDelete() { closeOnce(); }
    // Starts the fade-out once; later calls do nothing.
    void closeOnce();
    // The bag stack shown, found again by its sequence number; updates the record's position.
    bool findShownStack();
    void queueButtons(bool giveable);
    void fillProperties(double remaining, double maximum);

    ItemDetailRecord record_;
    bool filled_ = false;
    bool closing_ = false;
};

}  // namespace views
