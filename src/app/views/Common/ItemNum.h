#pragma once

#include "packages/mvc/ViewBase.h"

namespace views {

// A narrow text chip for one number, on the chips' common layout; no fill operation makes it
// yet, so it keeps its layout's "0". Layout nodes: Layout (root), Panel_4, richText (RichText).
// No callbacks, no events.
class ItemNum : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<ItemNum> RESOURCE_FILENAME{"Common.ItemNum"};
};

}  // namespace views
