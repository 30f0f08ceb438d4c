/*
 * Captions the discard question and, on OK, drops the recorded stack, starts the close and then
 * announces the deletion. OK and Cancel share one closing flag, so whichever comes first shuts out
 * a later OK.
 */
#include "app/views/Dialog/DeleteItemDialog.h"

#include "app/controllers/player/Items.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

void DeleteItemDialog::onCreate() {
    addEvent(event::onLanguage, &DeleteItemDialog::onLanguage);
}

void DeleteItemDialog::onEnterView() {
    lang::setText(ui("btnOK"), uiText("ok"));
    lang::setText(ui("Desc"), uiText("deleteitem_desc"));
    lang::setText(ui("btnCancel"), uiText("cancel"));
}

void DeleteItemDialog::onLanguage() {
    lang::setText(ui("Desc"), uiText("deleteitem_desc"));
    lang::setText(ui("btnCancel"), uiText("cancel"));
}

void DeleteItemDialog::onOK() {
    if (closing_) return;
    closing_ = true;
    // Key, slot and sequence number come from the record, so setKey has to run before OK.
    ctr::player::dropBagStack(record_.key, record_.pos, record_.seq);
    util::playClose(*this);
    event::dispatch(event::onItemDelete);
}

bool DeleteItemDialog::onClose() {
    if (closing_) return true;
    closing_ = true;
    return false;
}

}  // namespace views
