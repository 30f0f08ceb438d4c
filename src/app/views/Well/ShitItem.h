#pragma once
// The well's own relieve row, a second look of the washroom's row kept with the game's design:
// it fills nothing and reacts to nothing, and no screen creates it today (the well's shower
// dialog shows the washroom's row). Registered, so the all-screens test draws it.
//
// Layout nodes: `Layout` (root, 403 x 268), `Image_1` (backdrop), `Text_1`, `Text_2`, `Text_3`,
// `Time`, `Require`, `Reveive`. No callbacks, no events.

#include "packages/mvc/ViewBase.h"

namespace views::well {

class ShitItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<ShitItem> RESOURCE_FILENAME{"Well.ShitItem"};
    static constexpr const char* kScreen = "Well.ShitItem";
};

}  // namespace views::well
