#include "app/views/Common/ItemList_Place.h"

#include "CustomNodes/RichText.h"
#include "app/views/Common/ChipText.h"
#include "app/views/Common/KeyIcon.h"

namespace views {

void ItemList_Place::setRichTextString(const std::string& text) {
    showChipText(*this, text);
}

void ItemList_Place::showMonster(const std::string& key) {
    engine::Node* icon = ui("Icon");
    auto* name = ui<customNodes::RichText>("richText");
    engine::Node* chip = ui("Panel_4");  // the whole chip
    if (!icon || !name || !chip) return;
    const float width = chip->contentSize().width;
    const float beside =
        showKeyIcon(icon, "monsters", key) ? icon->position().x + icon->contentSize().width : 0;
    name->setPosition({(beside + width) / 2, name->position().y});
    // A long name shrinks to the room it has, rather than running into the next chip.
    fitChipText(*name, width - beside - kChipMargin);
}

}  // namespace views
