#pragma once
// The real fight dialog played by touches: its Attack, Run and weapon arrows
// touched at their centres, a turn seen playing by the dialog's own busy flag.
// Each press answers whether the touch reached a live control and did what a
// player would see it do.

#include "app/views/Dialog/FightDialog.h"

namespace wholegame {

class FightHands {
public:
    // The open fight dialog that still takes touches (null: none, or fading out).
    views::FightDialog* dialog() const;
    // Whether a turn plays now (the dialog drops touches meanwhile).
    bool turnPlaying() const;
    // Attack: true when a turn started (the dialog refuses an attack the bag cannot pay).
    bool attack();
    // Run: true when a flee attempt started.
    bool run();
    // The weapon arrows: true when the arrow was shown and touched.
    bool prev();
    bool next();

private:
    // Touches the named control of the dialog when it is shown and live; false when not.
    bool press(const char* control);
};

}  // namespace wholegame
