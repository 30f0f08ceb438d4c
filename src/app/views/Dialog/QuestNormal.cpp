/*
 * Puts the stored caption on the answer button at each refresh.
 */
#include "app/views/Dialog/QuestNormal.h"

namespace views {

void QuestNormal::refreshPage() {
    lang::setText(ui("btnOK"), caption_);
}

}  // namespace views
