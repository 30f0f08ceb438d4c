/*
 * Adds a reward column to the hand-over page: its heading, the want measured against the current
 * game, and the reward lines.
 */
#include "app/views/Dialog/QuestNeedGiveDialog.h"

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/views/Home/UiText.h"

namespace views {

void QuestNeedGiveDialog::setCaptions() {
    // The base sets the captions of the want's side; without this call only the reward's heading
    // would be set.
    HandOverPage::setCaptions();
    lang::setText(ui("Text_3"), uiText("take"));
}

std::string QuestNeedGiveDialog::wantLine(const staticData::EventRow& event) const {
    return mdl::getRequireStrAllOutside(mdl::current(), event.want);
}

void QuestNeedGiveDialog::refreshReward(const staticData::EventRow& event) {
    if (auto* reward = ui<customNodes::RichText>("ItemGet")) reward->setString(mdl::getReceiveStr(event.get));
}

}  // namespace views
