#pragma once
// A row of CropView (see SlotItem for its nodes).

#include "app/views/Crop/SlotItem.h"

namespace views {

class CropItem : public SlotItem {
public:
    static constexpr mvc::Resource<CropItem> RESOURCE_FILENAME{"Crop.CropItem"};
    static constexpr const char* kScreen = "Crop.CropItem";
    CropItem() : SlotItem(SlotTable::Crop) {}
};

}  // namespace views
