#include "app/views/Common/ChipText.h"

#include "CustomNodes/RichText.h"
#include "engine/base/Log.h"

namespace views {

void showChipText(const mvc::View& chip, const std::string& text) {
    if (auto* rich = chip.ui<customNodes::RichText>("richText")) {
        rich->setString(text);
        return;
    }
    engine::log::error("\"" + chip.getName() + "\": its layout has no rich-text node \"richText\"");
}

}  // namespace views
