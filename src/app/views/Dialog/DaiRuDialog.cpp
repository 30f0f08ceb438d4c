/*
 * Sizes the story page to its layer, fills its numbered lines from the UI texts, and handles the
 * taps that skip or finish it.
 */
#include "app/views/Dialog/DaiRuDialog.h"

#include <string>

#include "CustomNodes/RichText.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "engine/layout/Timeline.h"

namespace views {

void DaiRuDialog::onEnterView() {
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        // The layout is run again after the size changes, so the children are placed for the new
        // size.
        doLayout();
    }
    writeTexts();
}

void DaiRuDialog::writeTexts() {
    for (int n = 1; n <= kLines; ++n) {
        const std::string name = "story" + std::to_string(n);
        if (auto* line = ui<customNodes::RichText>(name)) line->setString(uiText(name));
    }
    lang::setText(ui("continueAnimation"), uiText("continueAnimation"));
}

void DaiRuDialog::onEnd() {
    if (auto* layout = getResourceUI()) {
        const auto& timeline = layout->animation();
        // With no range running, "show" is used, so the jump has a range to end.
        const std::string range = timeline->currentRange().empty() ? "show" : timeline->currentRange();
        timeline->jumpToEnd(range);
    }
}

void DaiRuDialog::onClose() {
    ctr::statistics::onEvent("curtain");
}

}  // namespace views
