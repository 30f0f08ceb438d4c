#pragma once
// A row of AlcoView (see SlotItem for its nodes).

#include "app/views/Crop/SlotItem.h"

namespace views {

class AlcoItem : public SlotItem {
public:
    static constexpr mvc::Resource<AlcoItem> RESOURCE_FILENAME{"Alco.AlcoItem"};
    static constexpr const char* kScreen = "Alco.AlcoItem";
    AlcoItem() : SlotItem(SlotTable::Alco) {}
};

}  // namespace views
