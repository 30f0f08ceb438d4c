#include "app/views/Common/ChipText.h"

#include "CustomNodes/RichText.h"
#include "engine/base/Log.h"

namespace views {

void fitChipText(customNodes::RichText& text, float room) {
    engine::ui::RichTextLabel& label = text.label();
    label.formatText();
    const float written = label.layoutSize().width;
    text.setScale(written > room && written > 0 ? room / written : 1.0f);
}

void showChipText(const mvc::View& chip, const std::string& text) {
    if (auto* rich = chip.ui<customNodes::RichText>("richText")) {
        rich->setString(text);
        // A long run ("Wolf King's Head 0/1") shrinks into its chip instead of reaching the next.
        if (const engine::Node* box = chip.ui("Panel_4"))
            fitChipText(*rich, box->contentSize().width - kChipMargin);
        return;
    }
    engine::log::error("\"" + chip.getName() + "\": its layout has no rich-text node \"richText\"");
}

}  // namespace views
