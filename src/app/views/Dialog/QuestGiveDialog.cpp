#include "app/views/Dialog/QuestGiveDialog.h"

#include "CustomNodes/RichText.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/util/EventIds.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

void QuestGiveDialog::onCreate() {
    QuestPageView::onCreate();
    addEvent(event::onItemChange, &QuestGiveDialog::onItemChange);
}

void QuestGiveDialog::setCaptions() {
    lang::setText(ui("Text_2"), uiText("take"));
    lang::setText(ui("btnGet"), uiText("yes"));
}

void QuestGiveDialog::refreshPage() {
    const staticData::EventRow* event = row();
    if (auto* lines = ui<customNodes::RichText>("ItemGet"))
        lines->setString(event ? mdl::getReceiveStr(event->get) : std::string());
    // Dimmed while the bag cannot take the gift; a tap still reaches the flow, which says why.
    showPayable(ui<engine::ui::Button>("btnGet"), rewardFits());
}

}  // namespace views
