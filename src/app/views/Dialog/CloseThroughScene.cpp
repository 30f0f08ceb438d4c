#include "app/views/Dialog/CloseThroughScene.h"

#include "app/controllers/screens/DialogHost.h"
#include "packages/mvc/View.h"

namespace views {

void closeThroughScene(mvc::View& dialog) {
    const auto* layout = dialog.getResourceUI();
    if (!dialog.node().parent() || (layout && layout->animation()->currentRange() == "close")) return;
    auto* host = ctr::screens::host();
    if (host && host->findDialog(dialog.getName()) == &dialog) {
        host->closeDialog(dialog.getName());
    } else {
        dialog.playClose();
    }
}

}  // namespace views
