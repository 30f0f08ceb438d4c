/*
 * Fills the ending's lines from the UI table, lets a tap skip the reveal and then asks whether to
 * go on. The texts are set on entering only, and the question needs a dialog host; without one
 * nothing is asked.
 */
#include "app/views/Dialog/EndDialog.h"

#include <string>

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"

namespace views {

namespace {

constexpr int kLines = 8;

}  // namespace

void EndDialog::onEnterView() {
    for (int i = 1; i <= kLines; ++i) {
        const std::string key = "endstory" + std::to_string(i);
        auto* line = ui<customNodes::RichText>(key);
        const auto* text = staticData::ui().text(key);
        // A missing node or text skips just this line; the others are still filled.
        if (line && text) line->setString(*text);
    }
    if (const auto* hint = staticData::ui().text("continueAnimation"))
        lang::setText(ui("continueAnimation"), *hint);
}

void EndDialog::onEnd() {
    getResourceUI()->animation()->jumpToEnd("show");
}

void EndDialog::onClose() {
    auto* host = ctr::screens::host();
    if (!host) return;
    auto* confirm = ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
        host->showTopDialog(ctr::screens::kContinueDialog));
    if (!confirm) return;
    confirm->setKey("choose_desc").setOKListener([](int answer) {
        // Just 0 finishes the game; any other answer leaves it running.
        if (answer == 0) ctr::player::finishGame();
    });
}

}  // namespace views
