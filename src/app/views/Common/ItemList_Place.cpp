#include "app/views/Common/ItemList_Place.h"

#include "app/views/Common/ChipText.h"

namespace views {

void ItemList_Place::setRichTextString(const std::string& text) {
    showChipText(*this, text);
}

}  // namespace views
