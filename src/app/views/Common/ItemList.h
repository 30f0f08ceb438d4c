#pragma once

#include <string>

#include "app/util/RichTextChip.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// A text chip showing one run of a requirement or goods line (fillTableView); runs without a colour show
// white. Layout nodes: Layout (root), Panel_4, richText (RichText). No callbacks, no events.
class ItemList : public mvc::LayoutBase, public util::RichTextChip {
public:
    static constexpr mvc::Resource<ItemList> RESOURCE_FILENAME{"Common.ItemList"};

    // Shows the run on the chip's rich-text node, markup parsed.
    void setRichTextString(const std::string& text) override;
};

}  // namespace views
