#pragma once
// What the chip screens ("Common.ItemList", "Common.ItemList_Place",
// "Common.ItemType") offer the list fillers: one rich-text run shown per chip.

#include <string>

namespace util {

class RichTextChip {
public:
    virtual ~RichTextChip() = default;
    // Shows one run of the rich-text markup ("<font color='...'>...</font>").
    virtual void setRichTextString(const std::string& text) = 0;
};

}  // namespace util
