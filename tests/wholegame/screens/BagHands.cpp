/*
 * Works the bag, the equipment screen and the storage bin by touch, as a player would, and changes
 * the save only through what those screens do. An action first checks the save for what it needs,
 * then idle() clears leftover screens, a tap opens the right one, and a tap on a cell or a details
 * button does the work. Afterwards finish() lets the game settle and tells whether a foreign
 * dialog came up; if none did, leave() closes the screens again. A refusal goes through `why`,
 * which use, wear, takeOff and moveAll empty at their start, so it must be read before the next
 * action.
 */
#include "wholegame/screens/BagHands.h"

#include <algorithm>
#include <array>

#include "CustomNodes/TableView.h"
#include "app/controllers/screens/BagPanel.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/Constants.h"
#include "app/util/util.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/BigBoxView.h"
#include "app/views/Bag/WornItem.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Home/HomeItem.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace wholegame {

namespace {

constexpr const char* kBag = ctr::screens::kBagView;
constexpr const char* kBin = views::BigBoxView::kScreen;
constexpr const char* kEquip = "Equip.EquipView";
constexpr const char* kDetails = views::ItemInformation::kScreen;
constexpr const char* kHome = "Home.HomeView";
// The screens these hands open, closed topmost first.
constexpr std::array<const char*, 4> kOurs = {kDetails, kEquip, kBin, kBag};
// The tutorial's pointing hand takes no touches and is nobody's dialog.
constexpr const char* kPointer = "Common.Guide";
// A dialog's fade (12 frames) and a frame more; the bin fills its grid 4 cells a frame.
constexpr double kFade = 0.2 + 1.0 / 60;
// Half a second is 30 frames, enough for 120 cells at 4 a frame.
constexpr double kBinFill = 0.5;
constexpr double kFrame = 1.0 / 60;
// How many closing touches leave() tries before it gives up on a screen that stays.
constexpr int kCloseTries = 8;

bool ours(const std::string& name) {
    return std::find(kOurs.begin(), kOurs.end(), name) != kOurs.end();
}

// The cell showing the slot of the box in the view's grid `Box` (null: none made).
views::BagItem* cellOf(mvc::View& view, const std::string& box, int pos) {
    // Cells are matched by the box and slot they carry, not by their index in the grid, so other
    // nodes among the items do no harm.
    auto* grid = dynamic_cast<customNodes::TableView*>(view.ui("Box"));
    if (!grid) return nullptr;
    for (const engine::Node::Ptr& item : grid->items()) {
        auto* cell = dynamic_cast<views::BagItem*>(item.get());
        if (cell && cell->box() == box && cell->pos() == pos) return cell;
    }
    return nullptr;
}

std::string slotText(const std::string& box, int pos) {
    return box + " slot " + std::to_string(pos);
}

// Counts occupied slots, not amounts; a box that is not found counts as 0. moveAll compares this
// count before and after a tap.
int stacks(const std::string& box) {
    const mdl::ItemBox* found = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), box);
    return found ? static_cast<int>(found->things.size()) : 0;
}

}  // namespace

// Returns false whatever happens, so a caller can refuse in one statement. The reason outlives the
// closing, as leave() does not write `why`.
bool BagHands::fail(const std::string& reason) {
    why = reason;
    leave();
    return false;
}

// The first open view that is neither the scene, nor fading out, nor one of kOurs, nor the
// pointing hand. While there is one, idle() refuses and leave() touches nothing.
mvc::View* BagHands::stranger() const {
    mvc::View* scene = util::getScene();
    for (mvc::View* view : hands_.openViews()) {
        if (view == scene || view->isClosing() || ours(view->getName()) || view->getName() == kPointer)
            continue;
        // The place, home or dungeon shown in the scene's main layer is no dialog.
        const engine::Node* layer = view->node().parent();
        if (layer && layer->name() == "Main") continue;
        return view;
    }
    return nullptr;
}

// The stranger is looked for first because leave() does nothing under one. Afterwards the screens
// are checked again, since leave() gives up without a word when one will not close.
bool BagHands::idle() {
    if (mvc::View* other = stranger()) {
        why = other->getName() + " is open";
        return false;
    }
    // A screen of ours left over from an action a fight broke off closes first.
    leave();
    for (const char* name : kOurs) {
        if (hands_.view(name)) {
            why = std::string(name) + " stays open";
            return false;
        }
    }
    return true;
}

bool BagHands::open(const std::string& name, const std::string& screen) {
    mvc::View* scene = util::getScene();
    engine::ui::Widget* button = scene ? Hands::named(scene->node(), name) : nullptr;
    if (!button) return fail("the main scene shows no " + name);
    hands_.tap(*button);
    // The screen is looked for only after its fade, so that the next touch meets it fully shown.
    Hands::wait(kFade);
    if (!hands_.view(screen)) return fail(name + " opened no " + screen);
    return true;
}

// Finds the button by its shown title, so the title must come from the same texts as the screen.
// Hidden buttons are passed over; a covered or dimmed one is refused with its own reason rather
// than tapped in vain.
bool BagHands::pressDetails(const std::string& title) {
    mvc::View* popup = hands_.view(kDetails);
    if (!popup) return fail("no item details are open");
    auto* row = popup->ui<views::ListButton>("btnList");
    const auto live = Hands::reachable(popup->node());
    for (engine::ui::Button* button : row ? row->getChildren() : std::vector<engine::ui::Button*>{}) {
        if (button->titleText() != title || !button->isVisible()) continue;
        if (std::find(live.begin(), live.end(), button) == live.end())
            return fail("the details' " + title + " button is out of reach");
        if (!button->isBright()) return fail("the details' " + title + " button is dimmed");
        hands_.tap(*button);
        return true;
    }
    auto* details = dynamic_cast<views::ItemInformation*>(popup);
    return fail("the details of " + (details ? details->record().key : std::string("the item")) +
                " offer no " + title);
}

// True means the button was tapped, not that the game's rule granted the action.
bool BagHands::throughDetails(int bagPos, const std::string& title) {
    if (!idle()) return false;
    if (!open("btnPackage", kBag)) return false;
    if (!tapCell("bag", bagPos)) return false;
    Hands::wait(kFade);
    if (!hands_.view(kDetails)) return fail("the cell of " + slotText("bag", bagPos) + " opened no details");
    return pressDetails(title);
}

// Every name but "bag" is taken for the bin, so callers must pass "bag" or "bigBox". The screen
// shown must already be open; nothing is opened here.
bool BagHands::tapCell(const std::string& box, int pos) {
    mvc::View* view = hands_.view(box == "bag" ? kBag : kBin);
    if (!view) return fail("no screen shows the " + box);
    views::BagItem* cell = cellOf(*view, box, pos);
    engine::Node* face = cell ? cell->ui("Panel_1") : nullptr;
    if (!face) return fail("the " + box + " shows no cell for " + slotText(box, pos));
    auto* list = dynamic_cast<engine::ui::ScrollView*>(view->ui(box == "bag" ? "lvBox" : "ListView_1"));
    if (!list || !swipeTo(*list, *face))
        return fail("the cell of " + slotText(box, pos) + " never scrolls into view");
    // Reachability is asked after the swipe, since scrolling changes which cells can be touched.
    const auto live = Hands::reachable(cell->node());
    if (std::find(live.begin(), live.end(), face) == live.end())
        return fail("the cell of " + slotText(box, pos) + " is out of reach");
    hands_.tap(*face);
    return true;
}

bool BagHands::openBin() {
    if (!idle()) return false;
    mvc::View* home = hands_.view(kHome);
    if (!home) return fail("the storage bin opens from home, and home is not shown");
    if (!mdl::current().building.contains("bigBox")) return fail("the storage bin is not built");
    auto* tile =
        firstOf<views::HomeItem>(home->node(), [](views::HomeItem& item) { return item.key() == "bigBox"; });
    engine::ui::Widget* button = tile ? Hands::named(tile->node(), "Btn") : nullptr;
    if (!button) return fail("home shows no storage bin to touch");
    hands_.tap(*button);
    Hands::wait(kFade + kBinFill);
    // Both screens must be up, as moveAll taps cells in either one depending on the direction.
    if (!hands_.view(kBin) || !hands_.view(kBag)) return fail("the storage bin's tile opened no bin");
    return true;
}

// False is no failure of the action: the tap was made, but a dialog now lies on top. It is left
// open for the caller to deal with.
bool BagHands::finish() {
    hands_.settle();
    return stranger() == nullptr;
}

bool BagHands::use(int bagPos) {
    why.clear();
    // Checked before any screen opens, so an empty slot costs no touches.
    if (!mdl::getItemByPos(mdl::current(), "bag", bagPos))
        return fail("the bag holds nothing at slot " + std::to_string(bagPos));
    if (!throughDetails(bagPos, views::uiText("use"))) return false;
    if (finish()) leave();
    return true;
}

bool BagHands::wear(const std::string& item) {
    why.clear();
    const auto found = mdl::getItem(mdl::current(), "bag", item);
    if (!found) return fail("the bag holds no " + item);
    if (!throughDetails(found->pos, views::uiText("wear"))) return false;
    if (finish()) leave();
    return true;
}

bool BagHands::takeOff(const std::string& slot) {
    why.clear();
    const bool isSlot = std::find(staticData::kEquipType.begin(), staticData::kEquipType.end(), slot) !=
                        staticData::kEquipType.end();
    // Takes either a slot's name or a worn item's own key: a name in kEquipType is looked up for
    // what it holds, any other must itself be among the worn items.
    const std::optional<std::string> worn =
        isSlot ? views::wornIn(slot)
               : (mdl::current().equip.contains(slot) ? std::optional(slot) : std::nullopt);
    if (!worn) return fail("nothing is worn as " + slot);
    if (!idle() || !open("btnStatue", kEquip)) return false;
    mvc::View* equip = hands_.view(kEquip);
    auto* cell = firstOf<views::WornItem>(equip->node(),
                                          [&](views::WornItem& item) { return item.equipKey() == worn; });
    engine::ui::Widget* face = cell ? Hands::named(cell->node(), "Panel_1") : nullptr;
    if (!face) return fail("the equipment screen shows no reachable cell of " + *worn);
    hands_.tap(*face);
    Hands::wait(kFade);
    if (!pressDetails(views::uiText("remove"))) return false;
    if (!finish()) return true;
    // A full bag keeps the item worn: the rule toasts it and the details stay open.
    if (mdl::current().equip.contains(*worn)) return fail("the bag has no room for " + *worn);
    leave();
    return true;
}

bool BagHands::move(const std::string& from, const std::string& to, int pos) {
    return moveAll(from, to, {pos});
}

// False does not mean that nothing moved: stacks moved before a refusal stay in the other box.
bool BagHands::moveAll(const std::string& from, const std::string& to, const std::vector<int>& positions) {
    why.clear();
    if (!((from == "bag" && to == "bigBox") || (from == "bigBox" && to == "bag")))
        return fail("stacks move between the bag and the storage bin, not from " + from + " to " + to);
    for (int pos : positions) {
        if (!mdl::getItemByPos(mdl::current(), from, pos))
            return fail("the " + from + " holds nothing at slot " + std::to_string(pos));
    }
    // Read backwards the list must rise, and no two neighbours may be equal: {7, 4, 1} passes, {1,
    // 4} fails the first test and {7, 4, 4} the second. With {1, 4} the stack from slot 4 would
    // sit at 3 once slot 1 was emptied, and the second tap would move another. An empty list
    // passes and just opens and closes the bin.
    if (!std::is_sorted(positions.rbegin(), positions.rend()) ||
        std::adjacent_find(positions.begin(), positions.end()) != positions.end())
        return fail("the positions must go from high to low, as stacks shift down behind a moved one");
    if (!openBin()) return false;
    std::string stayed;
    for (int pos : positions) {
        // Only a falling count proves a move, so it is taken anew before each tap.
        const int before = stacks(from);
        if (!tapCell(from, pos)) return false;
        // A cell takes one tap a frame.
        Hands::wait(kFrame);
        // A stack that stays shifts none below it: the others are still tried, as a player would.
        if (stacks(from) >= before && stayed.empty())
            stayed = "the stack at " + slotText(from, pos) + " stayed: no room in the " + to;
    }
    if (!finish()) {
        // A screen the hands did not ask for came up: the bin stays open under it for leave().
        why = stayed;
        // True only if every stack moved; `why` then stays empty.
        return stayed.empty();
    }
    if (!stayed.empty()) return fail(stayed);
    leave();
    return true;
}

// Looks for the topmost screen afresh on each pass, so the bin closes before the bag under it.
// Four screens need four touches, which leaves four of the eight tries for touches that did not
// take. It returns quietly when it cannot go on.
void BagHands::leave() {
    for (int tries = 0; tries < kCloseTries && !stranger(); ++tries) {
        mvc::View* view = nullptr;
        for (const char* name : kOurs) {
            if ((view = hands_.view(name))) break;
        }
        if (!view) return;
        if (view->getName() == kBag) {
            // The bag panel closes on a touch of its mask above the panel (a tap outside it).
            engine::Node* panel = view->ui("Panel");
            if (!panel || !view->ui("lyMask") || !view->ui("lyMask")->isVisible()) return;
            // The tap goes midway between the panel's top edge and the screen's: with the panel
            // ending at 800 on a screen 1000 high, at 900.
            const float top = panel->convertToWorldSpace({0, panel->contentSize().height}).y;
            const engine::Size screen = engine::director().visibleSize();
            hands_.tapAt({screen.width / 2, (top + screen.height) / 2}, "lyMask of " + view->getName());
        } else {
            engine::ui::Widget* close = Hands::named(view->node(), "btnClose");
            if (!close) return;
            hands_.tap(*close);
        }
        // Without this wait the next pass could touch a screen still fading out.
        Hands::wait(kFade);
    }
}

}  // namespace wholegame
