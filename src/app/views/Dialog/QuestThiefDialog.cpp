/*
 * Supplies the captions and the panel choice that the quest page base asks for; the base runs the
 * choice again at each keying.
 */
#include "app/views/Dialog/QuestThiefDialog.h"

#include "app/controllers/quest/QuestFlows.h"
#include "app/models/gameData/Current.h"
#include "app/views/Home/UiText.h"

namespace views {

void QuestThiefDialog::setCaptions() {
    lang::setText(ui("btnFight"), uiText("fight"));
    lang::setText(ui("btnGive"), uiText("wupagive"));
    lang::setText(ui("btnKill"), uiText("kill"));
}

void QuestThiefDialog::refreshPage() {
    // The robber quest's own progress decides, whatever quest the page was keyed with.
    const auto& progress = mdl::current().event.value;
    auto found = progress.find(ctr::quest::kThiefEvent);
    // A missing progress entry or an unset flag counts as unbeaten, so a fresh save gets the fight
    // panel.
    const bool beaten = found != progress.end() && found->second.killingRobber.value_or(false);
    if (auto* fight = ui("layFight")) fight->setVisible(!beaten);
    if (auto* give = ui("layGive")) give->setVisible(beaten);
}

}  // namespace views
