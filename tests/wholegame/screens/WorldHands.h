#pragma once
// The autopilot's hands in the world: journeys over the world map and the rows
// of the place screen, played by touches on the real screens.
//
// Where each action starts (the main scene with no dialog of another screen open):
// - travel, goHome: at home (the home screen's Go opens the map), on the map, or in a place
//   (the place screen's close button leads back to the map);
// - gather, scavenge, fightHere, talk, leavePlace: in a place, its place screen open.
//
// A journey is left running: travel and goHome return after the touch that starts it. Its hops,
// the ambushes on the way (a fight, then its loot) and the arrival are the pilot's to answer. On
// arrival the place screen opens; at home the home screen comes back; at the dungeon's mouth
// ("dunguen") the confirmation "Dialog.ContinueDialog" of key "dungeon_desc" opens in the top
// layer, whose OK leads down into the dungeon.
//
// What a gathering or a scavenging finds lands in the dialog's own tray (the register box); the
// dialog's Get button hands it to the bag, and these hands touch it before they close the
// dialog. Goods the bag cannot take are left behind, as the dialog's close asks.

#include <cstddef>
#include <string>

#include "wholegame/screens/Hands.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace views {
class SingleItem;
}  // namespace views

namespace wholegame {

class WorldHands {
public:
    explicit WorldHands(Hands& hands) : hands_(hands) {}

    // Opens the world map, touches the place's marker and the journey's Go. True once Go was
    // touched and the journey is under way (or, for the place the player stands on, it opened).
    bool travel(const std::string& place);
    // The journey home, by the home marker of the world map (the status bar's Return button is
    // hidden over the map); as travel.
    bool goHome();
    // Closes the place screen by its close button; the world map stays.
    bool leavePlace();
    // Gathers once at the spot: its row, the gathering dialog's button, the hours, then Get and
    // the dialog's close. False when the row is missing or the dialog refused (cost, nothing left).
    bool gather(const std::string& spot);
    // Scavenges the place once, as gather does with the scavenging row and its dialog.
    bool scavenge();
    // Touches the enemies' row; the fight that opens is left to the pilot.
    bool fightHere();
    // Touches the person's row of the event; returns once its first page is open (or whatever
    // the quest opened instead), left to the pilot.
    bool talk(const std::string& eventKey);
    // Closes the dialogs of these hands still open: the gathering or scavenging dialog (leaving
    // what its tray still holds), the travel confirmation, the map's one-time warning.
    void leave();

    // Why the last action answered false.
    std::string why;

private:
    // Shows the world map: from a place by the place screen's close, from home by its Go;
    // the one-time warning is closed and the map's reveal waited out.
    bool toTheMap();
    // The marker's tap area on the map, brought into view as a swipe would.
    engine::ui::Widget* marker(const std::string& place);
    // The place screen's row of the kind (and key, when given), scrolled into view; null when
    // the screen or the row is missing.
    views::SingleItem* row(const std::string& type, const std::string* key);
    // Touches the row's button and waits out the fade of what it opens.
    bool tapRow(const std::string& type, const std::string* key);
    // The gathering or scavenging dialog after its row: its button, the hours, Get, the close.
    bool workTray(const char* screen);
    // The tray dialog's button of that place in its row (0 its own action, 1 Get), once the row
    // is built and a touch reaches it (null: none).
    engine::ui::Button* trayButton(const char* screen, std::size_t index) const;
    // Whether a screen these hands did not open is up: a fight, loot, a quest page, a question.
    bool interrupted() const;
    // Touches the named close control of the open screen, waiting out its fade.
    bool closeScreen(const std::string& screen, const std::string& button);
    bool fail(const std::string& reason);

    Hands& hands_;
};

}  // namespace wholegame
