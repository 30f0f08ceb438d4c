/*
 * Fills the cover dialog from one of two models: a store problem that tests true takes the first
 * case, and otherwise the last load failure is told. The dialog keeps no copy of either; fillTexts
 * reads them again on entry, on a language change and after a failed retry. A retry that works and
 * a confirmed new game both leave through closeThroughScene.
 */
#include "app/views/Dialog/StoreDialog.h"

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Dialog/CloseThroughScene.h"
#include "engine/core/Director.h"

namespace views {

namespace {

using Kind = mdl::StoreProblem::Kind;

// A key without a UI text is returned as it stands, so a missing entry shows its key rather than a
// blank label.
lang::Text uiText(const std::string& key) {
    if (const auto* text = staticData::ui().text(key)) return *text;
    return key;
}

// The message key of a store that cannot be had.
const char* storeMessage(Kind kind) {
    switch (kind) {
        case Kind::NoFolder:
            return "store_nofolder";
        case Kind::AlreadyRunning:
            return "store_running";
        case Kind::Damaged:
            return "store_damaged";
        case Kind::Locked:
            return "store_locked";
        case Kind::ReadOnly:
            return "store_readonly";
        case Kind::Full:
            return "store_full";
        // A kind without a case of its own gets the general message, so a new kind still shows a
        // text.
        default:
            return "store_unavailable";
    }
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void StoreDialog::onCreate() {
    show(ui("btnClose"), false);
    addEvent(event::onLanguage, &StoreDialog::onLanguage);
}

void StoreDialog::onEnterView() {
    fillTexts();
}

void StoreDialog::fillTexts() {
    const mdl::StoreProblem& problem = mdl::storeProblem();
    // While a store problem holds, the load failure is not read. btnQuit serves both cases and
    // changes only its label.
    const bool storeCase = static_cast<bool>(problem);
    show(ui("btnRetry"), storeCase);
    show(ui("btnNewGame"), !storeCase);
    lang::setText(ui("btnRetry"), uiText("store_retry"));
    lang::setText(ui("btnNewGame"), uiText("load_newgame"));
    lang::setText(ui("btnQuit"), uiText(storeCase ? "store_quit" : "load_keep"));
    if (storeCase) {
        lang::setText(ui("Title"), uiText("store_title"));
        lang::setText(ui("Desc"), uiText(storeMessage(problem.kind)));
        lang::setText(ui("Detail"), problem.path);
        return;
    }
    const mdl::LoadResult& load = mdl::lastLoadFailure();
    // Only Newer has its own message; any other fault is told as unreadable.
    const bool newer = load.fault == mdl::LoadResult::Fault::Newer;
    lang::setText(ui("Title"), uiText("load_title"));
    lang::setText(ui("Desc"), uiText(newer ? "load_newer" : "load_unreadable"));
    // The fault itself (in English, for a report) is on the console; the player is shown the file.
    const engine::KeyValueStore* store = mdl::store();
    lang::setText(ui("Detail"), store ? store->path() : std::string());
}

void StoreDialog::onRetry() {
    if (ctr::init::retryStore()) {
        closeThroughScene(*this);
        return;
    }
    // The new attempt may have failed for another reason, so the case is read again before the
    // toast.
    fillTexts();
    ctr::notice::pushMessageKey("store_still");
}

void StoreDialog::onNewGame() {
    auto* host = ctr::screens::host();
    auto* confirm = host ? ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
                               host->showTopDialog(ctr::screens::kContinueDialog))
                         : nullptr;
    if (!confirm) return;
    // The listener holds this shared pointer, so `this` stays valid however long the answer takes.
    auto self = nodePtr();
    confirm->setKey(ctr::screens::kNewGameLostDesc).setOKListener([this, self](int answer) {
        // Any other answer leaves the dialog open with its choices.
        if (answer != 1) return;
        closeThroughScene(*this);
        ctr::player::newGame();
    });
}

void StoreDialog::onQuit() {
    engine::director().requestExit();
}

}  // namespace views
