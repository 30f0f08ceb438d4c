#pragma once
// The slot screen of the farm: the farm's slots and the crops to plant, needs as chips.
// Layout nodes as SlotView names them.

#include "app/views/Crop/SlotView.h"

namespace views {

class CropView : public SlotView {
public:
    static constexpr mvc::Resource<CropView> RESOURCE_FILENAME{"Crop.CropView"};
    static constexpr const char* kScreen = "Crop.CropView";
    CropView() : SlotView(SlotTable::Crop) {}
};

}  // namespace views
