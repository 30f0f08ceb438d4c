/*
 * Plays one home action as a series of touches on live controls, asking the game's state first so
 * that a refusal can say what is lacking. An action goes through openBuilding, which resets the
 * records, notes the views already open and touches the tile; it then looks up rows and buttons by
 * screen name, touches them through press and ends in finish or fail. The list mine_ ties the
 * steps together: opened adds a screen once it is up, interrupted uses it to tell the action's own
 * views from strangers, and leave closes it backwards. The outcome is a bool, with the wording of
 * a refusal in why.
 */
#include "wholegame/screens/HomeHands.h"

#include <algorithm>
#include <cmath>

#include "CustomNodes/TableView.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Crop/SlotItem.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Make/RecipeItem.h"
#include "app/views/Make/RecipeView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "wholegame/screens/Hands.h"

namespace wholegame {

namespace {

constexpr const char* kScene = "MainScene";
constexpr const char* kHome = "Home.HomeView";
// The tutorial's hand, drawn over home without taking touches.
constexpr const char* kPointer = "Common.Guide";
constexpr const char* kBuildConfirm = "Dialog.BuildInformation";
constexpr const char* kLevelConfirm = "Dialog.UpdateDialog";
constexpr const char* kMural = "Science.ScienceView";
constexpr const char* kLearnConfirm = "Dialog.CompleteDialog1";
// The one bed has two screens and screenOf picks between them, so code that works the bed takes
// the name from there and not from this constant.
constexpr const char* kBed = "Sleep.SleepView";
constexpr const char* kHeatedBed = "Sleep.SleepView_Need";
constexpr const char* kBin = "Bag.BigBoxView";
constexpr const char* kWell = "Well.WellBoxView";
constexpr const char* kShowerPlace = "Well.WellItem";
// The science learned once the shower place stands.
constexpr const char* kShowerKey = "showerPlace";
constexpr const char* kWashroom = "Toilet.ToiletView";
constexpr const char* kTank = "Toilet.ToiletItem";
constexpr const char* kFarm = "Crop.CropView";
constexpr const char* kBarrel = "Alco.AlcoView";
constexpr const char* kTrap = "Trap.TrapView";
// Views that come and go with the screens without asking anything: the bag panel the bin and the
// tank open beside them, the tutorial's hand, and the wait overlay as it fades.
constexpr const char* kBeside[] = {"Bag.BagView", kPointer, "Dialog.WaitDialog"};
// A dialog's fade, and the frame a list button row takes to rebuild.
constexpr double kFade = 0.25;
// A list's scroll positions tried, in percent steps, to bring a row into view.
constexpr int kScrollSteps = 20;

// The screen a building's tile opens, by the building's row (the bed's by the heating research).
std::string screenOf(const std::string& building) {
    const staticData::BuildingRow* row = staticData::get().building.find(building);
    std::string screen = row && row->view ? *row->view : "";
    // The science that brings the heated screen is read from the static data. Once it is learned
    // the bed's tile opens Sleep.SleepView_Need, and an action waiting for Sleep.SleepView would
    // end as a failed open.
    const std::optional<std::string>& heating = staticData::get().value.sleepView.science;
    if (screen == kBed && heating && mdl::checkScience(mdl::current(), *heating)) screen = kHeatedBed;
    return screen;
}

// Looks the building up without inserting it; a missing entry and an unset own flag both count as
// not built.
bool owns(const std::string& building) {
    const auto& buildings = mdl::current().building;
    auto found = buildings.find(building);
    return found != buildings.end() && found->second.own.value_or(false);
}

// The upgrade chains by the building whose screen offers them and how: through the level-up
// confirmation from the screen's row of buttons, or by a button of a dialog over the screen.
struct ChainWay {
    const char* chain;
    // The building whose tile is touched and which must be owned. The well's depth and the shower
    // place both go through the well.
    const char* building;
    const char* dialogButton;  // the screen's button opening the dialog that builds (null: row button)
    // Null means that the level-up confirmation ends the action; when set, the btnOK of this
    // dialog does.
    const char* dialog;        // that dialog
};
// showerUpdate has a dialog but no button name, so it goes through the row button titled with the
// extend text. toiletUpdate has both, so btnOK is touched first on the washroom and then on the
// tank's dialog.
constexpr ChainWay kChains[] = {
    {"sleepPlaceUpdate", "sleepPlace", nullptr, nullptr},
    {"bigBoxUpdate", "bigBox", nullptr, nullptr},
    {"wellUpdate", "well", nullptr, nullptr},
    {"showerUpdate", "well", nullptr, kShowerPlace},
    {"toiletUpdate", "toilet", "btnOK", kTank},
};

}  // namespace

// The pause lets the touch take effect before a caller looks at the result, as sleep does when it
// reads the fire switch back. A touch may close or change views, so tapIn and tapRowButton look
// their screen up anew on every call.
void HomeHands::press(engine::Node& control) {
    hands_.tap(control);
    Hands::wait(kFade);
}

// Waits before looking, which after press makes 0.5 seconds in all. The name is recorded only when
// the view is there and not fading out, so leave has nothing to close for a screen that did not
// open. Names are appended in order of opening, and leave relies on that order.
bool HomeHands::opened(const std::string& screen) {
    Hands::wait(kFade);
    if (!hands_.view(screen)) return false;
    mine_.push_back(screen);
    return true;
}

// The search stays inside the named screen, which matters because btnOK is the name of a control
// on several of them. A closed screen, a fading one and an unreachable control give the same
// false, and nothing is touched.
bool HomeHands::tapIn(const std::string& screen, const std::string& name) {
    mvc::View* open = hands_.view(screen);
    engine::ui::Widget* control = open ? Hands::named(open->node(), name) : nullptr;
    if (!control) return false;
    press(*control);
    return true;
}

// Matches the title as it is shown; the callers pass text taken from the game's own texts, so a
// changed wording there needs no change here.
bool HomeHands::tapRowButton(const std::string& screen, const std::string& title) {
    mvc::View* open = hands_.view(screen);
    auto* row = open ? open->ui<views::ListButton>("btnList") : nullptr;
    if (!row) return false;
    const std::vector<engine::ui::Widget*> live = Hands::reachable(row->node());
    for (engine::ui::Button* button : row->getChildren()) {
        if (button->titleText() != title) continue;
        // The first button with the title decides: when a touch cannot reach it, the search ends
        // without trying another.
        if (std::find(live.begin(), live.end(), button) == live.end()) return false;
        press(*button);
        return true;
    }
    return false;
}

// Finds the control in the row, scrolls until its centre is inside the list's window, then
// confirms that a touch can reach it. The index refers to the rows the list holds at this moment,
// so a list that fills over several frames must be complete before the call.
engine::ui::Widget* HomeHands::listRow(const std::string& screen, std::size_t index, const char* button) {
    mvc::View* open = hands_.view(screen);
    auto* list = open ? open->ui<engine::ui::ListView>("List") : nullptr;
    if (!list || index >= list->items().size()) return nullptr;
    engine::Node& row = *list->items()[index];
    // The row may itself be the button; if not, childByName is tried before the depth-first search
    // through the whole row.
    engine::Node* control = row.name() == button ? &row : row.childByName(button).get();
    // The button may sit deeper in the row's layout.
    if (!control) control = firstOf<engine::Node>(row, [&](engine::Node& at) { return at.name() == button; });
    if (!control) return nullptr;
    // As a swipe would: the list is moved until the row's button shows inside its frame.
    for (int step = 0; step <= kScrollSteps && !centreInside(*list, *control); ++step)
        list->jumpToPercentVertical(100.0f * static_cast<float>(step) / kScrollSteps);
    // One frame passes before the positions are measured again. The loop above tries 0, 5, 10 and
    // so on up to 100 percent and makes no jump when the control shows already; the last jump, to
    // 100 percent, is judged only by the check that follows.
    Hands::wait(1.0 / 60);
    if (!centreInside(*list, *control)) return nullptr;
    const std::vector<engine::ui::Widget*> live = Hands::reachable(*list);
    auto* widget = dynamic_cast<engine::ui::Widget*>(control);
    // Showing inside the window is not enough, since a disabled control can show there too. A node
    // that is not a widget becomes null in the cast, is not found among the reachable ones and is
    // answered with null.
    return std::find(live.begin(), live.end(), widget) == live.end() ? nullptr : widget;
}

bool HomeHands::openBuilding(const std::string& building, const std::string& screen) {
    // The records are reset before the first possible fail, so that a refusal here closes nothing
    // that was open before this action began.
    mine_.clear();
    before_.clear();
    why.clear();
    // A view that is fading out is left out, so it does not count as a dialog covering home.
    for (mvc::View* open : hands_.openViews())
        if (!open->isClosing()) before_.push_back(open->getName());
    mvc::View* home = hands_.view(kHome);
    if (!home) return fail("home is not shown (" + hands_.screensOpen() + ")");
    for (const std::string& open : before_)
        if (open != kHome && open != kScene && open != kPointer)
            return fail("a dialog is open over home: " + hands_.screensOpen());
    // The tile is found by the building's key, not by its place, and Btn is looked for inside that
    // tile alone. A tile that exists as a node but cannot be touched gives the same refusal as no
    // tile.
    auto* tile =
        firstOf<views::HomeItem>(home->node(), [&](views::HomeItem& item) { return item.key() == building; });
    engine::ui::Widget* button = tile ? Hands::named(tile->node(), "Btn") : nullptr;
    if (!button) return fail("home shows no tile of " + building + " to touch");
    press(*button);
    // The caller names the screen it expects. For a building not yet built that is the build
    // confirmation, which is why build passes it in place of the building's own screen.
    if (!opened(screen)) return fail("the tile of " + building + " opened no " + screen);
    return true;
}

bool HomeHands::interrupted() const {
    for (mvc::View* open : hands_.openViews()) {
        if (open->isClosing()) continue;
        const std::string& name = open->getName();
        const auto listed = [&](const auto& names) {
            // Generic, so that it takes the two vectors as well as the array of C strings. The
            // std::string on the right makes the comparison go by text and not by pointer.
            return std::find(std::begin(names), std::end(names), name) != std::end(names);
        };
        if (!listed(mine_) && !listed(before_) && !listed(kBeside)) return true;
    }
    return false;
}

bool HomeHands::finish() {
    hands_.settle();
    // Both ways answer true, because the final control was touched. On an interruption mine_ is
    // kept as it is, so that the pilot's later call of leave still knows what to close.
    if (interrupted()) return true;
    leave();
    return true;
}

// Answers false so that a caller can return it directly. After a failed openBuilding the actions
// return a plain false instead, because why is set by then and a second fail would replace it.
bool HomeHands::fail(const std::string& reason) {
    why = reason;
    leave();
    return false;
}

// Goes from the last screen opened to the first, since a confirmation lies over the screen it came
// from. One that closed by itself after its OK has no view any more and is skipped. The list is
// cleared at the end, so a second call closes nothing.
void HomeHands::leave() {
    for (auto screen = mine_.rbegin(); screen != mine_.rend(); ++screen) {
        mvc::View* open = hands_.view(*screen);
        if (!open) continue;
        if (engine::ui::Widget* close = Hands::named(open->node(), "btnClose")) press(*close);
    }
    Hands::wait(kFade);
    mine_.clear();
}

bool HomeHands::build(const std::string& building) {
    if (owns(building)) return fail(building + " stands already");
    if (!openBuilding(building, kBuildConfirm)) return false;
    const staticData::BuildingRow* row = staticData::get().building.find(building);
    // The button stays touchable while the cost is short (it toasts); a player sees it dimmed.
    auto* button = hands_.view(kBuildConfirm)->ui<engine::ui::Button>("btnBuild");
    // The model and the button's look are both asked; checkRequireAll answers zero or less when
    // the cost cannot be met. The stop must come before the touch, because a touch on the dimmed
    // button would run on into finish and be answered with true.
    if (!row || !button || mdl::checkRequireAll(mdl::current(), row->require) <= 0 || !button->isBright())
        return fail("the build button of " + building + " is dimmed: the cost is short");
    if (!tapIn(kBuildConfirm, "btnBuild"))
        return fail("the build button of " + building + " is out of reach");
    return finish();
}

bool HomeHands::learn(const std::string& science) {
    const staticData::ScienceRow* row = staticData::get().science.find(science);
    if (!row) return fail("no research " + science);
    if (mdl::checkScience(mdl::current(), science)) return fail(science + " is learned already");
    if (!openBuilding("scienceTable", kMural)) return false;
    auto* mural = dynamic_cast<views::RecipeView*>(hands_.view(kMural));
    // The tab is touched only when the mural stands on another one. The tab buttons carry the
    // science type as their tag, so the match does not depend on their order or titles.
    if (auto* tabs = mural ? mural->ui<views::GroupButton>("TabList") : nullptr;
        tabs && mural->tab() != row->type) {
        const auto all = tabs->tabs();
        auto tab = std::find_if(all.begin(), all.end(),
                                [&](engine::ui::Button* b) { return b->tag() == row->type; });
        if (tab == all.end()) return fail("the mural has no tab " + std::to_string(row->type.value_or(0)));
        press(**tab);
    }
    // The mural fills its list a row a frame.
    for (int frame = 0; mural && mural->filling() && frame < 600; ++frame) Hands::wait(1.0 / 60);
    // Read once the filling has ended, since an earlier search could miss a row not yet added. The
    // wait above is bounded at 600 turns of a sixtieth of a second, about 10 seconds of the
    // virtual clock.
    auto* list = mural ? mural->ui<engine::ui::ListView>("List") : nullptr;
    std::size_t index = 0;
    bool listed = false;
    // The index must be the place among all the items, as listRow takes it so; an item of another
    // kind is passed over but still counted.
    for (; list && index < list->items().size(); ++index) {
        auto* item = dynamic_cast<views::RecipeItem*>(list->items()[index].get());
        if (item && item->key() == science) {
            listed = true;
            break;
        }
    }
    if (!listed) return fail("the mural lists no " + science);
    // Asked before the row is touched, so that why names the short needs and not a confirm that
    // failed to open. A research without a require entry is treated as one with an empty list.
    if (mdl::checkRequireAll(mdl::current(), row->require ? *row->require : staticData::RequireList{}) <= 0)
        return fail("the row of " + science + " is dimmed: its needs are short");
    engine::ui::Widget* button = listRow(kMural, index);
    if (!button) return fail("the row of " + science + " cannot be brought into view");
    press(*button);
    if (!opened(kLearnConfirm)) return fail("the row of " + science + " opened no research confirm");
    if (!tapIn(kLearnConfirm, "btnOK")) return fail("the research confirm shows no Learn button");
    return finish();
}

bool HomeHands::upgrade(const std::string& chain) {
    const auto way = std::find_if(std::begin(kChains), std::end(kChains),
                                  [&](const ChainWay& w) { return chain == w.chain; });
    if (way == std::end(kChains)) return fail("no screen offers a level-up of " + chain);
    // Going up takes three things: the chain, a next level and that level's record, whose require
    // holds the price.
    const std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(mdl::current(), chain);
    if (!levels || !levels->next || !levels->nextRecord) return fail(chain + " is at its last level");
    if (mdl::checkRequireAll(mdl::current(), levels->nextRecord->require) <= 0)
        return fail("the next level of " + chain + " costs more than is at hand");
    if (!owns(way->building)) return fail(std::string(way->building) + " is not built");
    const std::string screen = screenOf(way->building);
    if (!openBuilding(way->building, screen)) return false;
    // Without a dialog of its own the chain needs two more touches. For sleepPlaceUpdate the path
    // is the bed's tile, the lvup button, Dialog.UpdateDialog and its btnOK.
    if (!way->dialog) {
        if (!tapRowButton(screen, views::uiText("lvup"))) return fail(screen + " offers no level-up button");
        if (!opened(kLevelConfirm)) return fail("the level-up button opened no confirmation");
        if (!tapIn(kLevelConfirm, "btnOK")) return fail("the level-up confirmation shows no OK");
        return finish();
    }
    // The shower place is offered by the well's second button, the tank by the washroom's.
    const bool byRow = way->dialogButton == nullptr;
    const bool shown =
        byRow ? tapRowButton(screen, views::uiText("extend")) : tapIn(screen, way->dialogButton);
    // When no button was touched, the wait in opened is skipped. Otherwise the dialog goes into
    // mine_ after the building's screen, so leave closes the dialog first.
    if (!shown || !opened(way->dialog)) return fail(screen + " opened no " + way->dialog);
    if (!tapIn(way->dialog, "btnOK")) return fail(std::string(way->dialog) + " shows no build button");
    return finish();
}

bool HomeHands::sleep(double hours, bool heated) {
    // Halves round away from zero, and the range is checked on the rounded value: 2.5 becomes 3,
    // 0.4 becomes 0 and is refused, 10.4 becomes 10 and passes, 10.5 becomes 11 and is refused.
    const int whole = static_cast<int>(std::lround(hours));
    if (whole < 1 || whole > 10) return fail("a sleep lasts 1 to 10 hours, not " + std::to_string(hours));
    if (!owns("sleepPlace")) return fail("the bed is not built");
    const std::string screen = screenOf("sleepPlace");
    // A sleep without fire works on either screen; a heated one needs the second, where the fire
    // switch is looked for.
    if (heated && screen != kHeatedBed) return fail("the bed has no fire before the heating research");
    if (!openBuilding("sleepPlace", screen)) return false;
    mvc::View* bed = hands_.view(screen);
    if (heated) {
        auto* box = bed->ui<engine::ui::CheckBox>("CheckWood");
        if (!box || !Hands::named(bed->node(), "CheckWood"))
            return fail("the bed's fire switch is out of reach");
        press(*box);
        // The switch is read back after the pause in press. If it is still off, the action stops
        // here, before the sleep button, and no hours pass.
        if (!box->isSelected()) return fail("the fire would not light: no wood at hand");
    }
    auto* picker = bed->ui<views::NumUpDown>("Time");
    if (!picker) return fail("the bed shows no hours picker");
    // Each touch of a picker button is one step (a hold would repeat).
    for (int guard = 0; picker->getValue() != whole && guard < 20; ++guard) {
        // The value is read anew after each touch, so the loop needs no knowledge of where the
        // picker starts. From 8 to 3 hours it touches Dec five times; the bound of 20 ends the
        // loop when the value does not move.
        const char* name = picker->getValue() < whole ? "Add" : "Dec";
        engine::ui::Widget* step = Hands::named(picker->node(), name);
        if (!step) break;
        press(*step);
    }
    if (picker->getValue() != whole)
        return fail("the picker stops at " + std::to_string(picker->getValue()) + " hours");
    if (!tapRowButton(screen, views::uiText("sleep"))) return fail("the bed shows no sleep button");
    return finish();
}

bool HomeHands::collect(const std::string& building, int slot) {
    static const std::map<std::string, std::string> screens{
        {"farm", kFarm}, {"alco", kBarrel}, {"trap", kTrap}};
    auto screen = screens.find(building);
    if (screen == screens.end()) return fail(building + " has no slots to collect from");
    const auto& state = mdl::current().building;
    auto found = state.find(building);
    // Asks the game's own record first: a slot without an entry and one whose yield is not ready
    // are both refused with no screen opened.
    if (found == state.end() || !found->second.list || !found->second.list->contains(slot) ||
        !found->second.list->at(slot).over)
        return fail("slot " + std::to_string(slot) + " of " + building + " holds nothing ready");
    if (!openBuilding(building, screen->second)) return false;
    auto* pages = dynamic_cast<customNodes::TablePages*>(hands_.view(screen->second)->ui("Box"));
    // Slots count from 1 and items from 0, so slot 4 is items()[3]. The test for a slot below 1
    // must stay: slot 0 would pass the size test, and 0 - 1 as a size_t wraps to a huge index.
    if (!pages || slot < 1 || static_cast<std::size_t>(slot) > pages->items().size())
        return fail(screen->second + " shows no cell of slot " + std::to_string(slot));
    // The cells stand in slot order; the strip's arrow turns the pages until the cell shows.
    engine::Node& cell = *pages->items()[static_cast<std::size_t>(slot) - 1];
    engine::ui::Widget* face = nullptr;
    // Named answers only when the cell's face can be touched, so the turning stops at the first
    // page that shows it. The strip is turned one way, so the cell must be on the page shown or on
    // a later one.
    for (int turn = 0; turn < 40 && !(face = Hands::named(cell, "Panel_1")); ++turn) {
        if (!tapIn(screen->second, "btnR")) break;
        Hands::wait(0.5);
    }
    if (!face) return fail("the cell of slot " + std::to_string(slot) + " cannot be brought into view");
    press(*face);
    return finish();
}

bool HomeHands::fillSlot(const std::string& building, const std::string& key) {
    const std::string screen = screenOf(building);
    const staticData::Registry& data = staticData::get();
    const bool trap = building == "trap";
    // Points into the static data, and null stands for a key the building's table does not have.
    const staticData::RequireList* needs = nullptr;
    if (trap) {
        if (const staticData::TrapRow* row = data.trap.find(key)) needs = &row->require;
    } else if (const staticData::ProduceRow* row =
                   building == "farm" ? data.crop.find(key) : data.alco.find(key)) {
        needs = &row->require;
    }
    if (!needs) return fail(building + " has no row " + key);
    if (!owns(building)) return fail(building + " is not built");
    // Taken after owns has found the entry, so the indexing adds no new building to the game.
    const mdl::BuildingState& state = mdl::current().building[building];
    // Without a list nothing has been laid down yet and the test is passed over. With a size of 1
    // and one entry, 1 >= 1 refuses.
    if (state.list && static_cast<int>(state.list->size()) >= state.size.value_or(0))
        return fail("every slot of " + building + " is taken");
    if (mdl::checkRequireAll(mdl::current(), *needs) <= 0)
        return fail("the row of " + key + " is dimmed: its needs are short");
    if (!openBuilding(building, screen)) return false;
    // The rows stand in the table's order: every crop and brew, the baits open now.
    std::vector<std::string> rows;
    // A place in rows must equal a place on the screen, so what the screen leaves out is left out
    // here too. With an order of A, B, C and B not open, C is row 1 and not row 2.
    if (trap) {
        const auto open = mdl::getValidList(mdl::current(), data.trap);
        for (const std::string& bait : data.sortOf("TRAP"))
            if (open.contains(bait)) rows.push_back(bait);
    } else {
        for (const std::string& row : data.sortOf(building == "farm" ? "CROP" : "ALCO"))
            if (building == "farm" ? data.crop.contains(row) : data.alco.contains(row)) rows.push_back(row);
    }
    const auto at = std::find(rows.begin(), rows.end(), key);
    if (at == rows.end()) return fail(screen + " lists no " + key);
    const auto index = static_cast<std::size_t>(at - rows.begin());
    if (!trap) {
        // The row's own key confirms the order read from the table.
        mvc::View* open = hands_.view(screen);
        auto* list = open ? open->ui<engine::ui::ListView>("List") : nullptr;
        auto* item = list && index < list->items().size()
                         ? dynamic_cast<views::SlotItem*>(list->items()[index].get())
                         : nullptr;
        // A mismatch has to stop the action, because the index would otherwise lead to the row of
        // another crop or brew and lay that one down.
        if (!item || item->key() != key) return fail(screen + " lists " + key + " elsewhere");
    }
    engine::ui::Widget* button = listRow(screen, index);
    if (!button) return fail("the row of " + key + " cannot be brought into view");
    press(*button);
    return finish();
}

bool HomeHands::plant(const std::string& crop) {
    return fillSlot("farm", crop);
}

bool HomeHands::brew(const std::string& alcoRow) {
    return fillSlot("alco", alcoRow);
}

bool HomeHands::setTrap(const std::string& trap) {
    return fillSlot("trap", trap);
}

bool HomeHands::takeFromWell(int pos, double amount) {
    if (!owns("well")) return fail("the well is not dug");
    const mdl::ItemBox* well = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "well");
    // The order of the tests matters: pos is shown to lie between 1 and the number of stacks
    // before it serves as an index. With one stack in the well, pos 2 is refused without reading
    // past the end.
    if (!well || pos < 1 || static_cast<std::size_t>(pos) > well->things.size() ||
        well->things[static_cast<std::size_t>(pos) - 1].key != "water")
        return fail("the well holds no water at " + std::to_string(pos));
    const double held = well->things[static_cast<std::size_t>(pos) - 1].amount;
    // The amount takes part in this test and nowhere else: with 5 held, 6 is refused and 3 goes on
    // to the same touch as 5 would.
    if (held <= 0 || amount > held) return fail("the well holds too little water");
    if (!mdl::checkAddItem(mdl::current(), "bag", "water")) return fail("the bag has no room for water");
    if (!openBuilding("well", kWell)) return false;
    if (!tapRowButton(kWell, views::uiText("getwater"))) return fail("the well shows no take-water button");
    return finish();
}

bool HomeHands::shower() {
    if (!owns("well")) return fail("the well is not dug");
    if (!mdl::checkScience(mdl::current(), kShowerKey)) return fail("the shower place is not built");
    if (views::cooldownLeft("shower") > 0) return fail("the shower cools down");
    if (mdl::checkRequireAll(mdl::current(), staticData::showerInfo().require) <= 0)
        return fail("too little water at hand for a shower");
    if (!openBuilding("well", kWell)) return false;
    // Once the science is learned the button is looked for by the item name of showerPlace, not by
    // the extend title that upgrade uses to build the place.
    if (!tapRowButton(kWell, views::itemName(kShowerKey)) || !opened(kShowerPlace))
        return fail("the well opened no shower place");
    if (!tapIn(kShowerPlace, "btnShower")) return fail("the shower button is out of reach");
    return finish();
}

bool HomeHands::toilet() {
    if (!owns("toilet")) return fail("the washroom is not built");
    if (views::cooldownLeft("shit") > 0) return fail("the washroom cools down");
    // The yield goes into the bag, so a bag without room is refused before the washroom is opened.
    if (!mdl::checkAddItem(mdl::current(), "bag", "shit")) return fail("the bag has no room for the dung");
    if (!openBuilding("toilet", kWashroom)) return false;
    if (!tapIn(kWashroom, "btnShit")) return fail("the washroom's button is out of reach");
    return finish();
}

}  // namespace wholegame
