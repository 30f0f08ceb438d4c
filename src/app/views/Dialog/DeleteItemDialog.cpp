#include "app/views/Dialog/DeleteItemDialog.h"

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

void DeleteItemDialog::onCreate() {
    addEvent("onLanguage");
}

void DeleteItemDialog::onEnterView() {
    lang::setText(ui("btnOK"), uiText("ok"));
    lang::setText(ui("Desc"), uiText("deleteitem_desc"));
    lang::setText(ui("btnCancel"), uiText("cancel"));
}

void DeleteItemDialog::onLanguage(engine::EventCustom&, const std::any&) {
    lang::setText(ui("Desc"), uiText("deleteitem_desc"));
    lang::setText(ui("btnCancel"), uiText("cancel"));
}

void DeleteItemDialog::onOK() {
    if (closing_) return;
    closing_ = true;
    mdl::GameSave& save = mdl::current();
    mdl::ItemBox* bag = mdl::findBox(save, "bag");
    // The stack shown, wherever it is now; a record without a number names its position and key.
    std::optional<mdl::StackAt> shown = record_.seq ? mdl::getItemBySeq(save, "bag", *record_.seq)
                                                    : mdl::getItemByPos(save, "bag", record_.pos);
    if (shown && !record_.seq && shown->stack->key != record_.key) shown.reset();
    if (bag && shown) {
        bag->things.erase(bag->things.begin() + (shown->pos - 1));
        event::dispatch("onItemChange");
    }
    util::playClose(*this);
    event::dispatch("onItemDelete");
}

bool DeleteItemDialog::onClose() {
    if (closing_) return true;
    closing_ = true;
    return false;
}

}  // namespace views
