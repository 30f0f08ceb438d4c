#pragma once
// The autopilot's actions at home, played on the real home screen: a building's
// tile is touched, the screen it opens is worked by its own rows and buttons (a
// list scrolled as a swipe would to bring a row into view), the confirmation
// that belongs to the action is answered, the hours pass under the wait overlay
// and the screens opened are closed by their close buttons.
//
// Every action starts on the main scene at home with no dialog open. It answers
// true once its final control was touched, false with the reason in `why` when a
// tile, screen, row or button is missing, dimmed or out of reach (and then it
// closes what it opened). A fight, loot, a quest page or a question it did not
// ask that opens meanwhile is left open on top, with the action's own screens
// under it: the pilot answers it, then calls leave().

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "packages/mvc/View.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

class HomeHands {
public:
    explicit HomeHands(Hands& hands) : hands_(hands) {}

    // Builds the building of that BUILDING key: its dimmed tile, then the build confirmation's button.
    bool build(const std::string& building);
    // Learns the research of that SCIENCE key on the mural: its tab, its row, then Learn.
    bool learn(const std::string& science);
    // Raises the upgrade chain (a BUILDING_UPDATE name) one level on the screen that offers it:
    // the bed, the storage bin and the well (their level-up confirmation), the shower place over
    // the well and the marsh-gas tank over the washroom.
    bool upgrade(const std::string& chain);
    // Sleeps on the bed for the hours (rounded to whole hours, 1 to 10, stepped with the picker's
    // buttons), with the fire by the bed switched on when `heated` (once the heating is learned).
    bool sleep(double hours, bool heated);
    // Takes the ready yield of slot `slot` (from 1) of "farm", "alco" or "trap" by its cell.
    bool collect(const std::string& building, int slot);
    // Lays down the brew of that ALCO key in the wine barrel's first free slot.
    bool brew(const std::string& alcoRow);
    // Plants the crop of that CROP key in the farm's first free slot.
    bool plant(const std::string& crop);
    // Sets the bait of that TRAP key in the trap's first free slot.
    bool setTrap(const std::string& trap);
    // Takes water out of the well into the bag. The well's screen has one control, which takes all
    // its water: `pos` (from 1) must be a water stack of the well and `amount` at most what it
    // holds, and the bag then receives the whole stack, not `amount`.
    bool takeFromWell(int pos, double amount);
    // Showers under the shower place over the well.
    bool shower();
    // Relieves oneself in the washroom.
    bool toilet();

    // Closes the screens of the last action still open, topmost first, by their close buttons.
    void leave();

    // Why the last action answered false.
    std::string why;

private:
    // Opens the screen of the building's tile (its own screen, or the build confirmation while
    // it is not built); false (why set) when home is covered, the tile missing or nothing opens.
    bool openBuilding(const std::string& building, const std::string& screen);
    // Touches the reachable control of that name in the open screen; false when there is none.
    bool tapIn(const std::string& screen, const std::string& name);
    // Touches the button of the screen's row `btnList` bearing that title.
    bool tapRowButton(const std::string& screen, const std::string& title);
    // Touches a control and lets its fade or the next frame pass.
    void press(engine::Node& control);
    // Waits for a screen to open (a fade); records it as this action's own.
    bool opened(const std::string& screen);
    // The control named `button` of row `index` (from 0) of the screen's list `List`, the list
    // scrolled until it shows; null when a touch cannot reach it.
    engine::ui::Widget* listRow(const std::string& screen, std::size_t index, const char* button = "Btn");
    // Plants, brews or baits the row of that key in the building's first free slot.
    bool fillSlot(const std::string& building, const std::string& key);
    // The final touch of an action: settles, then closes the action's screens unless one it does
    // not own opened on top.
    bool finish();
    // Records the reason, closes what the action opened and answers false.
    bool fail(const std::string& reason);
    // Whether a view neither this action's nor open before it is in the scene.
    bool interrupted() const;

    Hands& hands_;
    // The screens the action opened, in order, and the views open before it began.
    std::vector<std::string> mine_;
    std::vector<std::string> before_;
};

}  // namespace wholegame
