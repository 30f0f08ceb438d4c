/*
 * Shows a run by handing the chip itself to showChipText.
 */
#include "app/views/Common/ItemList.h"

#include "app/views/Common/ChipText.h"

namespace views {

void ItemList::setRichTextString(const std::string& text) {
    showChipText(*this, text);
}

}  // namespace views
