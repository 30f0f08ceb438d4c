#pragma once

#include <string>

#include "app/util/RichTextChip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// A text chip showing one effect word of an item (fillTableViewNew), coloured by the host's markup.
// Layout nodes: Layout (root), Panel_4, richText (RichText). No callbacks, no events.
class ItemType : public mvc::LayoutBase, public util::RichTextChip {
public:
    static constexpr mvc::Resource<ItemType> RESOURCE_FILENAME{"Common.ItemType"};

    // Shows the run on the chip's rich-text node, markup parsed, drawn smaller where it is wider
    // than the chip.
    void setRichTextString(const std::string& text) override;
};

}  // namespace views
