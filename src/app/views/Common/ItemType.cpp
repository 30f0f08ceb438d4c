#include "app/views/Common/ItemType.h"

#include "app/views/Common/ChipText.h"

namespace views {

void ItemType::setRichTextString(const std::string& text) {
    // The chip keeps its size, four to a row: a word wider than it (English runs long) is drawn
    // smaller to stay inside it, as on every chip.
    showChipText(*this, text);
}

}  // namespace views
