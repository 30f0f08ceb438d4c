/*
 * Plays one order at a home workshop through touches on its screens, from the building's tile to
 * the produce button. make() and cook() look the recipe up in the static data before touching
 * anything, then share enter(), showTab() and orderAt(), which ends in order() and finish(). A
 * step that fails goes through refuse(), which stores the reason in `why` and closes the workshop
 * screens, so callers just pass the false or null on. Screens react only as the clock runs, so
 * taps that open, close or switch something are followed by a wait.
 */
#include "wholegame/screens/WorkshopHands.h"

#include <algorithm>
#include <vector>

#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/util.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Cook/CookItem.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "app/views/Make/RecipeItem.h"
#include "app/views/Make/RecipeView.h"
#include "engine/core/Director.h"
#include "engine/events/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace wholegame {

namespace {

constexpr const char* kHome = "Home.HomeView";
// The rows of all three tables that make() serves open this dialog; the fire pit's rows open
// kServings, whose picker node has another name.
constexpr const char* kConfirm = "Dialog.CompleteDialog";
constexpr const char* kFirePit = "Cook.CookView";
constexpr const char* kServings = "Dialog.CookDialog";
constexpr const char* kPointer = "Common.Guide";
// The workshops' screens, the dialogs before the tables they open over.
constexpr const char* kOwned[] = {kConfirm,          kServings, "Make.MakeView", "Alchemy.AlchemyView",
                                  "Magic.MagicView", kFirePit};
// A dialog's fade, with a frame to spare.
constexpr double kFade = 0.25;
// Most frames a list filled one row a frame is given to finish.
constexpr int kFillFrames = 600;
// Scroll positions tried, in percent steps, to bring a row into the list's window.
constexpr int kScrollSteps = 20;

// A workshop of recipes: its tile's building and the screen the tile opens.
struct Table {
    // Matched against HomeItem::key() to find the tile.
    const char* building;
    const char* screen;
    bool tabs;  // the herbal rack lists everything on one page
};

// Anything but Alchemy and Magic answers the tool table, Cook included, so make() has to turn Cook
// away before calling this.
const Table& tableOf(ctr::player::Workshop workshop) {
    static const Table make{"makeTable", "Make.MakeView", true};
    static const Table alchemy{"alchemyTable", "Alchemy.AlchemyView", false};
    static const Table magic{"magicTable", "Magic.MagicView", true};
    return workshop == ctr::player::Workshop::Alchemy ? alchemy
           : workshop == ctr::player::Workshop::Magic ? magic
                                                      : make;
}

// Null when that workshop's own table lacks the key: "jam", a dish, is not found among the tool
// recipes.
const staticData::RecipeRow* recipeOf(ctr::player::Workshop workshop, const std::string& key) {
    const staticData::Registry& data = staticData::get();
    return workshop == ctr::player::Workshop::Alchemy ? data.alchemy.find(key)
           : workshop == ctr::player::Workshop::Magic ? data.magic.find(key)
                                                      : data.make.find(key);
}

bool owned(const std::string& screen) {
    return std::find(std::begin(kOwned), std::end(kOwned), screen) != std::end(kOwned);
}

// Day and hour as one number, so that a later moment compares greater across midnight: day 2 at 3
// gives 51, day 1 at 23 gives 47.
double clockHours() {
    const mdl::GameTime& time = mdl::current().time;
    return time.day * 24.0 + time.hour;
}

// Looks only at what can be reached within this one view, and compares by identity, so another
// node of the same name does not count.
bool reachableIn(mvc::View& view, const engine::Node& node) {
    const auto found = Hands::reachable(view.node());
    return std::find(found.begin(), found.end(), &node) != found.end();
}

// The rows of the screen's list of that view class.
template <class Row>
std::vector<Row*> rowsOf(mvc::View& screen, const char* list) {
    // Stays empty when the screen has no such list; items of another class are passed over. The
    // pointers are borrowed from the list's items.
    std::vector<Row*> rows;
    if (auto* node = screen.ui<engine::ui::ListView>(list)) {
        for (const auto& item : node->items())
            if (auto* row = dynamic_cast<Row*>(item.get())) rows.push_back(row);
    }
    return rows;
}

}  // namespace

bool WorkshopHands::make(const std::string& key, int quantity, ctr::player::Workshop workshop) {
    why.clear();
    // Must come before tableOf(), which would answer Cook with the tool table.
    if (workshop == ctr::player::Workshop::Cook)
        return refuse("the fire pit cooks through cook(), not make()");
    const Table& table = tableOf(workshop);
    const staticData::RecipeRow* recipe = recipeOf(workshop, key);
    if (!recipe) return refuse(key + " is no recipe of the " + table.building);
    if (quantity < 1) return refuse("a quantity of " + std::to_string(quantity) + " asked for " + key);
    mvc::View* screen = enter(table.building, table.screen);
    if (!screen) return false;
    // A recipe without a type is looked for on page 1. showTab() has already set the reason when
    // it answers false.
    if (table.tabs && !showTab(*screen, recipe->type.value_or(1))) return false;
    // The tool table adds its rows one a frame.
    auto* recipes = dynamic_cast<views::RecipeView*>(screen);
    // Searching before the list is full would report a recipe as not listed merely because its row
    // had not been added yet. The other tables give a null `recipes` and skip the wait; the bound
    // of 600 frames is ten seconds of the clock.
    for (int frame = 0; recipes && recipes->filling() && frame < kFillFrames; ++frame) Hands::wait(1.0 / 60);
    views::RecipeItem* row = nullptr;
    for (views::RecipeItem* item : rowsOf<views::RecipeItem>(*screen, "List"))
        if (item->key() == key) row = item;
    if (!row) return refuse(key + " is not listed at the " + std::string(table.building) + " now");
    return orderAt(*screen, "List", row->ui<engine::ui::Widget>("Btn"), key, {kConfirm, "Num"}, quantity);
}

// The dish name alone does not pick the recipe: the pair of ingredients must match too, in either
// order, and a row without exactly two ingredients never matches.
bool WorkshopHands::cook(const std::string& dish, const std::string& first, const std::string& second,
                         int servings) {
    why.clear();
    const staticData::CookRow* recipe = nullptr;
    for (const staticData::CookRow& row : staticData::get().cook) {
        const std::vector<std::string> two = row.require.value_or(std::vector<std::string>{});
        if (row.name == dish && two.size() == 2 &&
            ((two[0] == first && two[1] == second) || (two[0] == second && two[1] == first)))
            recipe = &row;
    }
    if (!recipe) return refuse("no dish " + dish + " is cooked of " + first + " and " + second);
    if (servings < 1) return refuse("a number of " + std::to_string(servings) + " servings asked of " + dish);
    mvc::View* screen = enter("cooker", kFirePit);
    if (!screen) return false;
    if (!showTab(*screen, recipe->type.value_or(1))) return false;
    views::CookItem* row = nullptr;
    for (views::CookItem* item : rowsOf<views::CookItem>(*screen, "lvContent")) {
        const views::CookRecipe& shown = item->recipe();
        // Compared with the pair as the static data orders it, not as the caller named it, so
        // swapped arguments still find the row. The match above needed two ingredients, so
        // `require` holds a value here.
        if (shown.name == dish && shown.require == *recipe->require) row = item;
    }
    if (!row) return refuse(dish + " is not listed at the fire pit now");
    return orderAt(*screen, "lvContent", row->ui<engine::ui::Widget>("Btn"), dish, {kServings, "ndNumAddDec"},
                   servings);
}

// Every check comes before the touch that depends on it, so a refusal up to the produce button has
// spent nothing. A null row, from an item without its button, is refused like one that cannot be
// scrolled into reach.
bool WorkshopHands::orderAt(mvc::View& screen, const char* list, engine::ui::Widget* row,
                            const std::string& key, const Order& dialog, int quantity) {
    if (!row || !reveal(screen, list, *row)) return refuse("the row of " + key + " cannot be reached");
    if (!row->isBright()) return refuse("the row of " + key + " is dimmed: not even one can be paid");
    hands_.tap(*row);
    Hands::wait(kFade);
    mvc::View* shown = hands_.view(dialog.screen);
    if (!shown) return refuse("the row of " + key + " opened no " + std::string(dialog.screen));
    auto* picker = shown->ui<views::NumUpDown>(dialog.picker);
    if (!picker) return refuse(std::string(dialog.screen) + " has no quantity picker");
    // The picker is read after the hold, when it stands at its limit: 30 arrows asked with wood
    // for 10 gives "at most 10".
    if (!holdUpTo(*picker, quantity))
        return refuse(std::string(dialog.screen) + " offers at most " + std::to_string(picker->getValue()) +
                      " of " + key + ", not " + std::to_string(quantity));
    auto* ok = shown->ui<engine::ui::Widget>("btnOK");
    // order() uses this button without a check of its own, so its presence has to be settled here.
    if (!ok || !reachableIn(*shown, *ok))
        return refuse("the button of " + std::string(dialog.screen) + " cannot be reached");
    // A row can be bright and this button still dimmed, as when an axe can be paid for but the bag
    // has no free slot.
    if (!ok->isBright()) return refuse("the button is dimmed for " + std::to_string(quantity) + " " + key);
    if (!order(*shown)) return false;
    return finish();
}

void WorkshopHands::leave() {
    // Topmost first; a view the workshops do not own still over them keeps the rest open.
    for (mvc::View* view : hands_.openViews()) {
        // A closing view needs no second touch, and the pointer has no say in whether the screens
        // under it may close.
        if (view->isClosing() || view->getName() == kPointer) continue;
        // Home is not owned either, so the walk ends there at the latest once it is reached.
        if (!owned(view->getName())) return;
        if (!close(*view)) return;
    }
}

// Closing leaves `why` untouched, so the reason outlives it. Views the workshops do not own stay
// open, such as a bag the player had opened before.
bool WorkshopHands::refuse(const std::string& reason) {
    why = reason;
    leave();
    return false;
}

mvc::View* WorkshopHands::enter(const std::string& building, const std::string& screen) {
    // The bag and the other panels close at a touch beside them, as a dialog does not: home must
    // be what lies in front.
    mvc::View* face = hands_.front();
    if (!face || face->getName() != kHome) {
        refuse("the " + building + " is entered from home with no dialog open, not over " +
               hands_.screensOpen());
        return nullptr;
    }
    views::HomeItem* tile = nullptr;
    for (mvc::View* view : hands_.openViews()) {
        auto* home = dynamic_cast<views::HomeView*>(view);
        engine::Node* layer = home ? home->ui("Build") : nullptr;
        if (!layer) continue;
        for (const auto& child : layer->children())
            if (auto* item = dynamic_cast<views::HomeItem*>(child.get()); item && item->key() == building)
                tile = item;
    }
    // A missing tile and one not yet owned get the same answer.
    if (!tile || tile->checkStatus() != views::BuildingStatus::Owned) {
        refuse("the " + building + " is not built");
        return nullptr;
    }
    engine::ui::Widget* button = tile->ui<engine::ui::Widget>("Btn");
    const auto live = hands_.touchable();
    if (!button || std::find(live.begin(), live.end(), button) == live.end()) {
        refuse("the tile of the " + building + " cannot be touched");
        return nullptr;
    }
    hands_.tap(*button);
    Hands::wait(kFade);
    mvc::View* shown = hands_.view(screen);
    if (!shown)
        refuse("the tile of the " + building + " opened no " + screen + " but " + hands_.screensOpen());
    return shown;
}

bool WorkshopHands::showTab(mvc::View& screen, int tab) {
    auto* tabs = screen.ui<views::GroupButton>("TabList");
    if (!tabs) return refuse(screen.getName() + " has no page tabs");
    // Already on the page: no touch is made.
    if (tabs->curIndex() == tab) return true;
    for (engine::ui::Button* button : tabs->tabs()) {
        if (button->tag() != tab) continue;
        if (!reachableIn(screen, *button)) break;
        hands_.tap(*button);
        Hands::wait(1.0 / 60);
        // The page shown decides, not the tap: a tab that did not react is refused below.
        if (tabs->curIndex() == tab) return true;
        break;
    }
    return refuse("page " + std::to_string(tab) + " of " + screen.getName() + " cannot be shown");
}

// Leaves the list at the first position that works, or at its end when none does. A node already
// in reach does not move it.
bool WorkshopHands::reveal(mvc::View& screen, const char* list, engine::Node& node) const {
    if (reachableIn(screen, node)) return true;
    // A swipe over the list moves its window; jumping through the range stands for one.
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(screen.ui(list));
    if (!scroll) return false;
    // 21 positions, both ends included: 0, 5, 10 and so on up to 100 percent.
    for (int step = 0; step <= kScrollSteps; ++step) {
        scroll->jumpToPercentVertical(step * 100.0f / kScrollSteps);
        if (reachableIn(screen, node)) return true;
    }
    return false;
}

bool WorkshopHands::holdUpTo(views::NumUpDown& picker, int target) {
    // Only + is ever held, so a picker that starts above the target cannot be brought down to it
    // and answers false.
    if (picker.getValue() >= target) return picker.getValue() == target;
    engine::Node* add = picker.ui("Add");
    if (!add || !add->isVisibleInTree()) return false;
    // A finger kept on +: one step at once, then the picker repeats on its own while held.
    const auto size = add->contentSize();
    const engine::Vec2 at = add->convertToWorldSpace({size.width / 2, size.height / 2});
    // This touch goes straight to the input rather than through hands_.tap(), so the action is
    // noted by hand.
    hands_.lastAction = "hold Add up to " + std::to_string(target);
    engine::director().input().touch(engine::TouchPhase::Began, 1, at);
    int last = picker.getValue();
    // Each change of the value resets `quiet`; 60 frames without one, a second, mean the limit is
    // reached. With a limit of 10 and a target of 30 the hold ends a second after the 10 appears.
    for (int quiet = 0; picker.getValue() < target && quiet < 60;) {
        Hands::wait(1.0 / 60);
        quiet = picker.getValue() == last ? quiet + 1 : 0;
        last = picker.getValue();
    }
    // Reached however the loop ends; without it the finger would stay down and the picker go on
    // repeating.
    engine::director().input().touch(engine::TouchPhase::Ended, 1, at);
    return picker.getValue() == target;
}

bool WorkshopHands::order(mvc::View& dialog) {
    // Read before the tap, since a taken order moves the clock during it.
    const double before = clockHours();
    hands_.tap(*dialog.ui<engine::ui::Widget>("btnOK"));
    // Taken orders pass their hours at once, under the wait overlay; a refused one only toasts.
    if (clockHours() > before || hands_.isOpen(ctr::screens::kWaitDialog)) return true;
    return refuse("the order at " + dialog.getName() + " was refused (no room in the bag, or not enough)");
}

// True on every path, because the order has been taken by now. If the overlay stays up, `why` says
// so and the screens are left open.
bool WorkshopHands::finish() {
    if (!hands_.settle()) {
        why = "the wait overlay stayed up";
        return true;
    }
    mvc::View* face = hands_.front();
    // A thief's dialog over the tool table, for example, keeps the table open beneath it; the
    // caller answers him and then calls leave().
    if (face && face != util::getScene() && !owned(face->getName()) && face->getName() != kHome) return true;
    leave();
    return true;
}

bool WorkshopHands::close(mvc::View& view) {
    engine::ui::Widget* button = nullptr;
    for (engine::ui::Widget* widget : Hands::reachable(view.node()))
        if (widget->name() == "btnClose") button = widget;
    if (!button) return false;
    hands_.tap(*button);
    // Lets the fade pass before leave() turns to the next view.
    Hands::wait(kFade);
    return true;
}

}  // namespace wholegame
