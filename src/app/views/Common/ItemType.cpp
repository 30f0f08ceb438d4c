#include "app/views/Common/ItemType.h"

#include "app/views/Common/ChipText.h"

namespace views {

void ItemType::setRichTextString(const std::string& text) {
    showChipText(*this, text);
}

}  // namespace views
