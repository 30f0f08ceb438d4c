#pragma once
// A row of the temperature dialog (Dialog.TempItem): a body-temperature band,
// its reading in the band's colour and its effect.
//
// Layout nodes: `Image_1`, `Name`, `Desc`. No callbacks, no events.

#include "packages/mvc/ViewBase.h"

namespace views {

class TempItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<TempItem> RESOURCE_FILENAME{"Dialog.TempItem"};
    static constexpr const char* kScreen = "Dialog.TempItem";
    // The band of row 1 to 7: comfort, the three warm bands upwards, the three cold ones downwards.
    void setKey(int row);
};

}  // namespace views
