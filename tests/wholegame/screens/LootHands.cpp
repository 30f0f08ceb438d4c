/*
 * Plays the loot dialog by touching its named buttons, looking the dialog up afresh in every call
 * so that no pointer is kept between calls.
 */
#include "wholegame/screens/LootHands.h"

#include "app/controllers/screens/LootScreen.h"
#include "engine/ui/Widget.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

views::VictoryDialog* LootHands::dialog() const {
    auto* open = openDialog<views::VictoryDialog>(ctr::screens::kVictoryDialog);
    return open && !open->isClosing() && !open->leaving() ? open : nullptr;
}

bool LootHands::takeAll() {
    views::VictoryDialog* open = dialog();
    auto* get = open ? open->ui<engine::ui::Widget>("btnGet") : nullptr;
    if (!get || !get->isVisibleInTree()) return false;
    touchCentre(*get);
    // Asks again after the touch: a dialog still taking touches answers false, one closing or gone
    // answers true.
    return !dialog();
}

void LootHands::leave() {
    views::VictoryDialog* open = dialog();
    if (auto* close = open ? open->ui<engine::ui::Widget>("btnClose") : nullptr) touchCentre(*close);
}

}  // namespace wholegame
