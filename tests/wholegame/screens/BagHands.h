#pragma once
// The autopilot's hands on the bag, the storage bin and the equipment: each
// action opens the screens a player opens, touches the cell of the stack or the
// worn item, the button of its details popup, and closes what it opened.
//
// Where each action starts (the main scene, no dialog open):
// - use and wear: anywhere the main scene's bag button shows (home, a place, the
//   dungeon); the bag panel opens with its mask, a cell opens the details popup.
// - move and moveAll: at home only; the storage bin's tile opens the bin with the
//   bag panel beneath it, a tap on a cell moves its whole stack across.
// - takeOff: anywhere the equipment button shows; a worn cell opens the details.
// Every action closes what it opened (use too: nothing stays open between two
// calls), unless a screen it did not ask for opened meanwhile (a fight, loot, a
// quest page, a question); then it leaves its screens for leave().

#include <string>
#include <vector>

#include "wholegame/screens/Hands.h"

namespace views {
class BagItem;
class ItemInformation;
}  // namespace views

namespace wholegame {

class BagHands {
public:
    explicit BagHands(Hands& hands) : hands_(hands) {}

    // Uses (eats, drinks, reads, opens) the bag stack at the position (from 1) through its
    // details' use button; false when there is no such stack or it offers no use.
    bool use(int bagPos);
    // Moves the whole stack at `pos` (from 1) of box `from` into box `to`, "bag" and "bigBox"
    // either way, by a tap on its cell in the opened bin; false when the stack stayed.
    bool move(const std::string& from, const std::string& to, int pos);
    // The same for several stacks with the bin opened once; positions strictly high to low, as
    // stacks shift down behind a moved one. Every stack is tried; false when one stayed (`why`
    // names the first) or the positions are out of order (then nothing is touched).
    bool moveAll(const std::string& from, const std::string& to, const std::vector<int>& positions);
    // Wears the bag's first stack of the equipment item through its details' wear button.
    bool wear(const std::string& item);
    // Takes off what is worn in the slot ("head" ... "foot"), or the worn item of that key,
    // through the equipment screen's cell and its details' take-off button; false when
    // nothing is worn there or the bag has no room (the item stays worn).
    bool takeOff(const std::string& slot);
    // Closes every screen of these hands still open, topmost first, by its own close control.
    void leave();

    // Why the last action answered false.
    std::string why;

private:
    // False with the reason kept, after closing what is open of ours.
    bool fail(const std::string& reason);
    // Whether only the main scene is up, once screens of ours left over are closed; false (with
    // `why`) while another dialog or panel is open.
    bool idle();
    // A view opened that these hands did not open and do not close (null: none).
    mvc::View* stranger() const;
    // Touches the named control of the main scene and waits for the screen to open.
    bool open(const std::string& control, const std::string& screen);
    // Opens the bag, touches the stack's cell and then the details' button of that title.
    bool throughDetails(int bagPos, const std::string& title);
    // Touches the details' button of that title; false when the popup shows none.
    bool pressDetails(const std::string& title);
    // Opens the storage bin from home's tile.
    bool openBin();
    // Touches the cell of the box's slot in the bin or the bag panel beneath it.
    bool tapCell(const std::string& box, int pos);
    // Settles the action's hours; false when a stranger opened meanwhile (it is left open).
    bool finish();

    Hands& hands_;
};

}  // namespace wholegame
