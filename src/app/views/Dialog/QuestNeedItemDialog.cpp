/*
 * Supplies the want's text for the hand-over page and, when the quest completes, puts the
 * completion page in its place.
 */
#include "app/views/Dialog/QuestNeedItemDialog.h"

#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/QuestNormalDialog.h"

namespace views {

void QuestNeedItemDialog::onCreate() {
    HandOverPage::onCreate();
    addEvent(event::onQuestComplete, &QuestNeedItemDialog::onQuestComplete);
}

std::string QuestNeedItemDialog::wantLine(const staticData::EventRow& event) const {
    return mdl::getRequireStr(mdl::current(), event.want);
}

void QuestNeedItemDialog::onQuestComplete() {
    ctr::screens::DialogHost* host = ctr::screens::host();
    // Without a host or a key the page stays open. Past this point it closes even if the
    // completion page could not be shown.
    if (!host || !key()) return;
    if (auto* done = ctr::screens::screenAs<QuestNormalDialog>(host->showDialog(QuestNormalDialog::kScreen)))
        done->setKey(*key());
    close();
}

}  // namespace views
