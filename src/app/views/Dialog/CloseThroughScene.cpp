/*
 * Chooses the closing route by comparing the object as well as the name, so another dialog
 * registered under the same name stays open.
 */
#include "app/views/Dialog/CloseThroughScene.h"

#include "app/controllers/screens/DialogHost.h"
#include "packages/mvc/View.h"

namespace views {

void closeThroughScene(mvc::View& dialog) {
    if (!dialog.node().parent() || dialog.isClosing()) return;
    auto* host = ctr::screens::host();
    if (host && host->findDialog(dialog.getName()) == &dialog) {
        host->closeDialog(dialog.getName());
    } else {
        dialog.playClose();
    }
}

}  // namespace views
