/*
 * Plays the dungeon by touch: it finds controls by name or title, taps them and lets the game's
 * own controllers change the floor. Actions on the floor first pass floorScreen(), which demands
 * that the hero is in the dungeon and that the floor's view is in front. Where a touch may raise a
 * dialog, the code waits out the fade before looking for it, and settles the game before answering
 * true. Widgets are looked up afresh in each call; what a refusal leaves behind is its reason.
 */
#include "wholegame/screens/DungeonHands.h"

#include <algorithm>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/models/gameData/Current.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Home/UiText.h"
#include "app/views/Place/Dungeon.h"
#include "app/views/Place/DungeonItem.h"
#include "engine/ui/Button.h"

namespace wholegame {

namespace scr = ctr::screens;

namespace {

// A dialog's fade in or out is 12 frames.
constexpr double kFade = 0.25;
// The questions the stairs and the way home ask, by room kind.
std::string questionOf(std::string_view kind) {
    if (kind == ctr::dungeon::kDown) return "down_desc";
    if (kind == ctr::dungeon::kHome) return "gohome_desc";
    return {};
}

}  // namespace

// Returns false so that a caller can refuse in one statement. A success does not clear the reason,
// so it is meaningful only right after a false answer.
bool DungeonHands::refuse(std::string reason) {
    why = std::move(reason);
    return false;
}

// True means the control was found and tapped, not that the view reacted; closeSeller() therefore
// looks again afterwards.
bool DungeonHands::press(mvc::View& view, const std::string& name) {
    engine::ui::Widget* widget = Hands::named(view.node(), name);
    if (!widget) return false;
    hands_.tap(*widget);
    return true;
}

// On null the reason is already set, so callers just return false. Any view in front of the floor
// counts as a refusal, even one the last action raised.
views::Dungeon* DungeonHands::floorScreen() {
    if (mdl::current().place.curPos != "dungeon") {
        refuse("the hero is not in the dungeon");
        return nullptr;
    }
    auto* floor = dynamic_cast<views::Dungeon*>(hands_.view(ctr::player::kDungeonView));
    if (!floor) {
        refuse("the dungeon floor's screen is not open");
        return nullptr;
    }
    if (hands_.front() != floor) {
        refuse("the dungeon floor is covered by " + hands_.front()->getName());
        return nullptr;
    }
    return floor;
}

// Matches the title as shown on screen, so the key goes through the same text lookup first. A
// button with the right title that cannot be reached by touch counts as absent.
engine::ui::Widget* DungeonHands::rowButton(views::Dungeon& floor, std::string_view titleKey) const {
    auto* row = floor.ui<views::ListButton>("btnList");
    if (!row) return nullptr;
    const std::string title = views::uiText(titleKey);
    const std::vector<engine::ui::Widget*> live = Hands::reachable(row->node());
    for (engine::ui::Button* button : row->getChildren()) {
        if (button->titleText() == title && std::find(live.begin(), live.end(), button) != live.end())
            return button;
    }
    return nullptr;
}

// The key must match before anything is pressed, so a different question stays open and untouched.
// Sets no reason; the callers do.
bool DungeonHands::answerYes(const std::string& key) {
    auto* ask = dynamic_cast<views::ContinueDialog*>(hands_.view(scr::kContinueDialog));
    if (!ask || ask->key() != key) return false;
    if (press(*ask, "btnOK")) return true;
    // The question cannot be answered yes: it is declined, so nothing of it stays open.
    press(*ask, "btnCancel") || press(*ask, "btnClose");
    return false;
}

// The question must already be open, since nothing here raises it or waits for it.
bool DungeonHands::enter() {
    if (!answerYes("dungeon_desc")) return refuse("the dungeon's mouth asks nothing to answer yes");
    hands_.settle();
    return floorScreen() != nullptr;
}

bool DungeonHands::act(int slot) {
    views::Dungeon* floor = floorScreen();
    if (!floor) return false;
    ctr::dungeon::DungeonApi* rules = ctr::dungeon::controller();
    // Slots count from 1 and rooms from 0, so slot 3 reads index 2; the range tests must come
    // before that read.
    if (!rules || slot < 1 || slot > ctr::dungeon::kSlotCount || !rules->rooms()[slot - 1])
        return refuse("slot " + std::to_string(slot) + " holds no room");
    // A copy, because the touch may change the slot while the kind is still needed for the
    // question and the reasons.
    const std::string kind = rules->rooms()[slot - 1]->room;
    views::DungeonItem* item = floor->slot(slot);
    // The slot itself takes no touch: the icon button inside it does, once it has been opened.
    engine::ui::Widget* icon = item && item->isOpen() ? Hands::named(item->node(), "Button") : nullptr;
    if (!icon)
        return refuse("the " + kind + " room's icon in slot " + std::to_string(slot) + " cannot be touched");
    hands_.tap(*icon);
    Hands::wait(kFade);
    if (const std::string question = questionOf(kind); !question.empty()) {
        auto* ask = dynamic_cast<views::ContinueDialog*>(hands_.view(scr::kContinueDialog));
        // Stairs kept below the unbeaten final boss crumble without a question.
        if (ask && ask->key() != question)
            return refuse("a question the room did not ask is open: " + ask->key().value_or(""));
        // The key already matched, so a false answer here means there was no OK button; the wait
        // lets the declined dialog fade.
        if (ask && !answerYes(question)) {
            Hands::wait(kFade);
            return refuse("the " + kind + " room's question could not be answered yes");
        }
    }
    hands_.settle();
    return true;
}

// The lowest matching slot decides: if act() refuses it, later slots of the same kind are not
// tried.
bool DungeonHands::actOn(std::string_view roomKind) {
    ctr::dungeon::DungeonApi* rules = ctr::dungeon::controller();
    for (int slot = 1; rules && slot <= ctr::dungeon::kSlotCount; ++slot) {
        const auto& room = rules->rooms()[slot - 1];
        if (room && room->room == roomKind) return act(slot);
    }
    return refuse("no slot holds a " + std::string(roomKind) + " room");
}

bool DungeonHands::search() {
    views::Dungeon* floor = floorScreen();
    if (!floor) return false;
    engine::ui::Widget* button = rowButton(*floor, "search");
    if (!button) return refuse("the floor offers no Search (every slot holds a room)");
    hands_.tap(*button);
    hands_.settle();
    return true;
}

bool DungeonHands::jumpTo(int floorWanted) {
    views::Dungeon* floor = floorScreen();
    if (!floor) return false;
    const int deepest = std::max(1, mdl::current().dungeon.deepest);
    if (floorWanted < ctr::dungeon::kFirstJumpFloor)
        return refuse("the rope leads only below the first floor, never to floor " +
                      std::to_string(floorWanted));
    if (floorWanted > deepest)
        return refuse("floor " + std::to_string(floorWanted) + " was never reached (deepest " +
                      std::to_string(deepest) + ")");
    engine::ui::Widget* button = rowButton(*floor, "jump");
    if (!button)
        return refuse(
            "the floor offers no rope jump (first floor, a rope in the bag, a floor below reached)");
    hands_.tap(*button);
    Hands::wait(kFade);
    mvc::View* jump = hands_.view(scr::kJumpDungeonDialog);
    auto* picker = jump ? jump->ui<views::NumUpDown>("FileNode_1") : nullptr;
    if (!picker) {
        leave();
        return refuse("the rope jump's floor picker did not open");
    }
    // The picker starts at the deepest floor; each touch of its decrease button is one floor up.
    for (int step = 0; step < deepest && picker->getValue() > floorWanted; ++step) {
        // With deepest 7 and floor 4 wanted, three touches go 7, 6, 5, 4. The step limit ends the
        // loop even if the value stops changing.
        if (!press(*jump, "Dec")) break;
        Hands::wait(1.0 / 60);
    }
    // The value is tested first, so OK is never pressed on a wrong floor.
    if (picker->getValue() != floorWanted || !press(*jump, "btnOK")) {
        leave();
        return refuse("the rope jump's picker did not come to floor " + std::to_string(floorWanted));
    }
    hands_.settle();
    return true;
}

bool DungeonHands::closeSeller() {
    mvc::View* trade = hands_.view(scr::kTrade);
    if (!trade) return refuse("no trader's dialog is open");
    if (!press(*trade, "btnClose")) return refuse("the trader's close button cannot be touched");
    Hands::wait(kFade);
    if (hands_.view(scr::kTrade)) return refuse("the trader's dialog stayed open after its close button");
    return true;
}

void DungeonHands::leave() {
    if (mvc::View* jump = hands_.view(scr::kJumpDungeonDialog)) press(*jump, "btnClose");
    if (mvc::View* trade = hands_.view(scr::kTrade)) press(*trade, "btnClose");
    auto* ask = dynamic_cast<views::ContinueDialog*>(hands_.view(scr::kContinueDialog));
    // Only the stairs' and way home's questions are declined; one with another key, such as the
    // entrance's, stays open.
    if (ask &&
        (ask->key() == questionOf(ctr::dungeon::kDown) || ask->key() == questionOf(ctr::dungeon::kHome)))
        press(*ask, "btnCancel") || press(*ask, "btnClose");
    Hands::wait(kFade);
}

}  // namespace wholegame
