/*
 * Finds a named control in the open fight dialog, taps its centre unless a turn is playing, and
 * for an attack or a flight looks at the dialog again to see whether the touch took effect.
 */
#include "wholegame/screens/FightHands.h"

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/FightScreen.h"
#include "engine/ui/Widget.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

views::FightDialog* FightHands::dialog() const {
    auto* open = openDialog<views::FightDialog>(ctr::screens::kFightDialog);
    return open && !open->isClosing() ? open : nullptr;
}

bool FightHands::turnPlaying() const {
    views::FightDialog* open = dialog();
    return open && open->busy();
}

bool FightHands::press(const char* control) {
    views::FightDialog* open = dialog();
    auto* widget = open ? open->ui<engine::ui::Widget>(control) : nullptr;
    // The busy dialog is asked first because it drops touches, and a press then would be reported
    // as made though nothing came of it.
    if (!widget || open->busy() || !widget->isVisibleInTree() || !widget->isEnabled()) return false;
    touchCentre(*widget);
    return true;
}

bool FightHands::attack() {
    // A turn starts at once: the dialog is busy, or the blow already ended the fight.
    return press("btnAttack") && (turnPlaying() || !dialog());
}

bool FightHands::run() {
    return press("btnClose") && (turnPlaying() || !dialog());
}

bool FightHands::prev() {
    return press("btnPrev");
}

bool FightHands::next() {
    return press("btnNext");
}

}  // namespace wholegame
