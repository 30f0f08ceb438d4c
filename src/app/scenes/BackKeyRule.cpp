/*
 * Decides whether the back key may close an open question and whether the window may close at
 * once.
 */
#include "app/scenes/BackKeyRule.h"

#include <string_view>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/util/event.h"
#include "engine/core/Node.h"

namespace scenes {

bool mustAnswer(const mvc::View& question) {
    const engine::Node* close = question.ui("btnClose");
    // A question without a btnClose node does not count as one that must be answered.
    return close && !close->isVisible();
}

bool closeWindowNow() {
    if (std::string_view(ctr::init::quitQuestion()) == "exit_desc") return true;
    auto* host = ctr::screens::host();
    // Without a host no question could be shown, so the window closes.
    if (!host || host->findDialog(ctr::screens::kContinueDialog)) return true;
    event::dispatch(event::onKeyBack);
    return false;
}

}  // namespace scenes
