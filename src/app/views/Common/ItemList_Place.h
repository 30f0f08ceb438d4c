#pragma once

#include <string>

#include "app/util/RichTextChip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// A text chip showing one monster name of a place row (fillTableViewPlace); runs without a colour show
// yellow-green. Layout nodes: Layout (root), Panel_4, richText (RichText), Icon (an image at the left,
// hidden until a monster's icon is shown). No callbacks, no events.
class ItemList_Place : public mvc::LayoutBase, public util::RichTextChip {
public:
    static constexpr mvc::Resource<ItemList_Place> RESOURCE_FILENAME{"Common.ItemList_Place"};

    // Shows the run on the chip's rich-text node, markup parsed.
    void setRichTextString(const std::string& text) override;
    // Shows the monster's icon at the chip's left and the name centred in the room beside it
    // (without an icon, in the middle of the chip), shrunk when it is longer than that room.
    void showMonster(const std::string& key);
};

}  // namespace views
