#include "app/views/Common/ItemType.h"

#include "CustomNodes/RichText.h"
#include "app/views/Common/ChipText.h"

namespace views {

void ItemType::setRichTextString(const std::string& text) {
    showChipText(*this, text);
    // The chip keeps its size, four to a row: a word wider than it (English runs long) is drawn
    // smaller to stay inside it.
    auto* rich = ui<customNodes::RichText>("richText");
    if (!rich) return;
    rich->setScale(1);
    const float width = rich->contentSize().width;
    const float room = contentSize().width - 2 * kInset;
    if (width > room) rich->setScale(room / width);
}

}  // namespace views
