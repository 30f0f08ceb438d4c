/*
 * Fits the notice to its layer and writes its texts on entering, once, since it listens to no
 * language event.
 */
#include "app/views/Dialog/WarningDialog.h"

#include "CustomNodes/RichText.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

void WarningDialog::onEnterView() {
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        doLayout();
    }
    if (auto* text = ui<customNodes::RichText>("Desc2")) text->setString(uiText("warning"));
    lang::setText(ui("btnOK"), uiText("ok"));
}

}  // namespace views
