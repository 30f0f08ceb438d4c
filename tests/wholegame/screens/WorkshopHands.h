#pragma once
// The autopilot's hands at home's workshops: the tool table, the herbal rack,
// the sacrificial stand and the fire pit, played by touches on the real
// screens. Each action starts at home with no dialog open: the building's tile,
// the page tab of the recipe, the recipe's row (the list scrolled as a swipe
// would until it shows), the quantity held up on the picker's + button, then
// the produce button; the wait overlay passes the hours and the screens opened
// are closed by their own close buttons.

#include <string>

#include "app/controllers/player/Production.h"
#include "packages/mvc/View.h"
#include "wholegame/screens/Hands.h"

namespace views {
class NumUpDown;
}

namespace wholegame {

class WorkshopHands {
public:
    explicit WorkshopHands(Hands& hands) : hands_(hands) {}

    // From home: `quantity` of the recipe `key` at the workshop's table (Make, Alchemy or Magic).
    // True once the produce button was touched with that quantity; false (see `why`) when the
    // table, the row or the quantity is not there, or the order is dimmed or refused.
    bool make(const std::string& key, int quantity, ctr::player::Workshop workshop);
    // From home: `servings` of the dish cooked at the fire pit from the row of those two
    // ingredients (in either order). True and false as make answers.
    bool cook(const std::string& dish, const std::string& first, const std::string& second, int servings);
    // Closes, by their close buttons, the workshop screens still open (after the pilot answered
    // a fight, loot or question that opened over them).
    void leave();

    // Why the last action answered false; after a true answer empty, or what was left unfinished
    // (the wait overlay still up after the bound).
    std::string why;

private:
    // Answers false with the reason, closing what the action opened.
    bool refuse(const std::string& reason);
    // Touches the building's tile at home and waits for its screen; false (with why) when home
    // is not what the player faces, the tile is missing or its screen did not open.
    mvc::View* enter(const std::string& building, const std::string& screen);
    // The dialog a recipe row opens: its screen and the node of its quantity picker.
    struct Order {
        const char* screen;
        const char* picker;
    };
    // From the row's button in the screen's list: the list scrolled to it, the dialog it opens, the
    // quantity held up on the picker, the final button, the hours and the closing.
    bool orderAt(mvc::View& screen, const char* list, engine::ui::Widget* row, const std::string& key,
                 const Order& dialog, int quantity);
    // Touches the page tab of the screen's `TabList` (tabs are numbered from 1).
    bool showTab(mvc::View& screen, int tab);
    // Scrolls the list until the node's centre is reachable; false when it never is.
    bool reveal(mvc::View& screen, const char* list, engine::Node& node) const;
    // Holds the picker's + button on the virtual clock until it shows `target`; false when it
    // stops short (the most the screen offers is less).
    bool holdUpTo(views::NumUpDown& picker, int target);
    // Touches the final button; true when the wait overlay took the order.
    bool order(mvc::View& dialog);
    // After the order: the hours pass, then the screens opened close unless something the action
    // does not own opened over them.
    bool finish();
    // Touches the view's close button and lets its fade pass; false when it has none to touch.
    bool close(mvc::View& view);

    Hands& hands_;
};

}  // namespace wholegame
