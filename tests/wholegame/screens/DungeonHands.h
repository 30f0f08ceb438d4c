#pragma once
// The hero's fingers on the dungeon floor: the room slots' icons, the floor's
// Search button and the rope jump's floor picker, touched as a player touches
// them on the real screens, with the stairs' and the way home's questions
// answered yes. Every action starts inside the dungeon, on the floor's screen
// with no dialog in front of it (closeSeller: from the trader's dialog a seller
// room opened; enter: from the mouth's question). What the rooms open besides
// (a fight, the loot of a chest or a trap, the trader's barter) is left open
// for the caller, who answers it.
//
// The finds of a chest, a trap or a won battle come to the player in the real
// loot dialog (over the register box): no register is collected behind it.

#include <string>
#include <string_view>

#include "wholegame/screens/Hands.h"

namespace views {
class Dungeon;
}  // namespace views

namespace wholegame {

class DungeonHands {
public:
    explicit DungeonHands(Hands& hands) : hands_(hands) {}

    // From the mouth's question that a journey to the dungeon ends with: answers it yes by touch
    // and lets the fade pass; true once the first floor's screen faces the player.
    bool enter();
    // Touches the room in the slot (1..6) and answers yes to the stairs' or the way home's
    // question, then lets the wait pass. False with `why` when the slot holds no room, its icon
    // cannot be touched or the floor's screen does not face the player.
    bool act(int slot);
    // act() on the first slot holding a room of the kind (ctr::dungeon::kDown, kReward ...).
    bool actOn(std::string_view roomKind);
    // Touches Search and lets its hours pass; false while every slot holds a room.
    bool search();
    // On the first floor with a rope in the bag: opens the rope jump, steps the picker down from
    // the deepest floor to `floor` and touches its OK. False for the first floor itself (the rope
    // leads only below it) and for a floor not reached before.
    bool jumpTo(int floor);
    // Closes the trader's dialog a seller room opened by its close button, nothing bartered.
    bool closeSeller();
    // Closes whatever of these hands' screens is still open (the rope jump, the trader, a
    // question left unanswered), by their close buttons.
    void leave();

    // Why the last refused action was refused.
    std::string why;

private:
    // The floor's screen when the hero stands in the dungeon and nothing covers it; else null
    // with `why` said.
    views::Dungeon* floorScreen();
    // The floor's action button titled with the UI text key (Search, Jump).
    engine::ui::Widget* rowButton(views::Dungeon& floor, std::string_view titleKey) const;
    // Answers yes to the question of the key when it is the one open; false when another or none
    // is, or when its yes cannot be touched (then it is declined, so it does not stay open).
    bool answerYes(const std::string& key);
    // Touches the view's named control when reachable; false when not.
    bool press(mvc::View& view, const std::string& name);
    // Notes the reason and answers false.
    bool refuse(std::string reason);

    Hands& hands_;
};

}  // namespace wholegame
