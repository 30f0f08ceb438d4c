/*
 * Shows the gift bag while either of two reward boxes holds something, checking on entry and on
 * each item change, and opens the reward dialog on a tap.
 */
#include "app/views/Common/ShopButton.h"

#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"

namespace views {

namespace {

bool holdsStacks(const char* box) {
    // The cast selects the lookup for a const save. A box that is not found counts as empty.
    const mdl::ItemBox* found = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), box);
    return found && !found->things.empty();
}

}  // namespace

void ShopButton::onCreate() {
    addEvent(event::onItemChange, &ShopButton::onItemChange);
}

void ShopButton::onEnterView() {
    if (auto* bag = ui("lvBtn")) bag->setVisible(false);
    evaluate();
}

void ShopButton::evaluate() {
    if (auto* bag = ui("lvBtn"))
        bag->setVisible(holdsStacks("rewardBox_buy") || holdsStacks("rewardBox_send"));
}

void ShopButton::onGetItem() {
    if (auto* scene = ctr::screens::host()) scene->showTopDialog(kShopDialog);
}

}  // namespace views
