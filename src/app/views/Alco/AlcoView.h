#pragma once
// The slot screen of the wine barrel: the barrel's slots and the brews to lay down.
// Layout nodes as SlotView names them.

#include "app/views/Crop/SlotView.h"

namespace views {

class AlcoView : public SlotView {
public:
    static constexpr mvc::Resource<AlcoView> RESOURCE_FILENAME{"Alco.AlcoView"};
    static constexpr const char* kScreen = "Alco.AlcoView";
    AlcoView() : SlotView(SlotTable::Alco) {}
};

}  // namespace views
