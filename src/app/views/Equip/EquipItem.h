#pragma once
// One slot row of the equipment screen: the slot's caption and the
// description of the item worn there (or the "nothing worn" text).
//
// Layout nodes: `Image_6` (plate), `Name`, `Desc`. Events: `onLanguage`.

#include <optional>
#include <string>

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class EquipItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<EquipItem> RESOURCE_FILENAME{"Equip.EquipItem"};

    // The slot and the item worn in it (none: empty); the texts are set on entering.
    void setkey(const std::string& slot, std::optional<std::string> worn);

protected:
    void onCreate() override { addEvent(event::onLanguage, &EquipItem::onLanguage); }
    void onEnterView() override { setTexts(); }

private:
    void onLanguage() { setTexts(); }
    void setTexts();

    std::string slot_;
    std::optional<std::string> worn_;
};

}  // namespace views
