/*
 * Shows the question its subclass names and, on OK, starts the close before calling the listener.
 */
#include "app/views/Dialog/FixedConfirm.h"

#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

FixedConfirm& FixedConfirm::setListener(std::function<void()> listener) {
    listener_ = std::move(listener);
    return *this;
}

void FixedConfirm::setTexts() {
    lang::setText(ui("Desc"), uiText(question()));
    lang::setText(ui("btnOK"), uiText("ok"));
    lang::setText(ui("btnCancel"), uiText("cancel"));
}

void FixedConfirm::onOK() {
    util::playClose(*this);
    // Moved into a local first, so the dialog's member is not in use during the call; without a
    // listener OK just closes.
    if (auto listener = std::move(listener_)) listener();
}

}  // namespace views
