/*
 * Fills the camp page's two button captions and its time line, whose number comes from kJoinHours.
 */
#include "app/views/Dialog/QuestCampDialog.h"

#include "app/views/Home/UiText.h"

namespace views {

void QuestCampDialog::setCaptions() {
    lang::setText(ui("btnOK"), uiText("join"));
    lang::setText(ui("btnLeave"), uiText("leave"));
}

void QuestCampDialog::refreshPage() {
    lang::setText(ui("time"), uiText("time") + " " + std::to_string(kJoinHours) + uiText("hourDesc"));
}

}  // namespace views
