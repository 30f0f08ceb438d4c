#pragma once
// The worn-item cell of the equipment screen ("Bag.EquipItem", drawn on the
// item cell's layout): the item worn in one slot, or the empty slot, with the
// type word below. A tap on a filled cell opens the item details with only
// the take-off button.
//
// Layout nodes (Bag.BagItem): `Panel_1` ("onClick"), `Image_6`, `Name`, `Num`,
// `LayProgress` (never shown). Events: `onEquipChange`, `onLanguage`.

#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class WornItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<WornItem> RESOURCE_FILENAME{"Bag.BagItem"};
    // The screen name it is created under.
    static constexpr const char* kScreen = "Bag.EquipItem";
    static void describe(mvc::Methods<WornItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The slot shown ("head" ... "foot"); draws it at once.
    void setEquipType(const std::string& slot);
    // The item worn in the slot when last drawn; none when empty.
    const std::optional<std::string>& equipKey() const { return equipKey_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onClick();
    void onEquipChange() { showSlot(); }
    void onLanguage() { showSlot(); }
    void showSlot();

    std::string slot_;
    std::optional<std::string> equipKey_;
};

// The item worn in a slot: the worn key whose ITEM row is equipment of that slot.
std::optional<std::string> wornIn(const std::string& slot);

}  // namespace views
