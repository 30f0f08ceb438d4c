#pragma once

#include <string>

#include "app/util/RichTextChip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// A text chip showing one monster name of a place row (fillTableViewPlace); runs without a colour show
// yellow-green. Layout nodes: Layout (root), Panel_4, richText (RichText). No callbacks, no events.
class ItemList_Place : public mvc::LayoutBase, public util::RichTextChip {
public:
    static constexpr mvc::Resource<ItemList_Place> RESOURCE_FILENAME{"Common.ItemList_Place"};

    // Shows the run on the chip's rich-text node, markup parsed.
    void setRichTextString(const std::string& text) override;
};

}  // namespace views
