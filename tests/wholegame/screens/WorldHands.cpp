/*
 * Plays the world map and the place screen by touch: an action looks up an open view by name, taps
 * one of its widgets through hands_, waits out the fade and checks what came of it. Journeys run
 * from travel through toTheMap, which brings up an unlocked map, and marker, which finds the spot
 * to tap. Actions inside a place go through row, which scrolls a list entry into view; gather and
 * scavenge then hand the opened dialog to workTray. Refusals pass through fail, which records the
 * reason in why and calls leave, so a failed action also tries to close the dialogs these hands
 * opened.
 */
#include "wholegame/screens/WorldHands.h"

#include <algorithm>

#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Dialog/ShiHuangDialog.h"
#include "app/views/Dialog/TrayDialog.h"
#include "app/views/Dialog/WarningDialog.h"
#include "app/views/Place/PlaceMap.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

namespace wholegame {

namespace scr = ctr::screens;

namespace {

constexpr const char* kWarning = "Dialog.WarningDialog";
constexpr const char* kHomeScreen = "Home.HomeView";
// A dialog's fade in or out, with a frame to spare.
constexpr double kFade = 0.25;
// The map's reveal shows each new place for about two seconds; a bound well past any table.
constexpr double kRevealBound = 120;
// Steps of a scroll as a swipe brings a row or a marker into view.
constexpr int kScrollSteps = 20;
// How far into the enemies' row a touch lands that misses its chips (design units).
constexpr float kBesideChips = 8;
// Seconds for the first page of a talk (or what the quest opens instead) to come up.
constexpr double kPageBound = 3;

// A place without a table row, or with a row that has no position, gives a default Vec2 instead of
// failing.
engine::Vec2 placePoint(const std::string& place) {
    const staticData::PlaceRow* row = staticData::get().place.find(place);
    if (!row || !row->position) return {};
    return {static_cast<float>(row->position->x), static_cast<float>(row->position->y)};
}

// The day is compared as well as the hour: going from day 3, hour 8 to day 4, hour 8 is movement
// that the hour alone would miss. Exact comparison of the doubles is enough, because a refused
// action leaves the stored hour untouched.
bool timeMoved(int day, double hour) {
    const mdl::GameTime& now = mdl::current().time;
    return now.day != day || now.hour != hour;
}

}  // namespace

// The reason and hands_.where() are put together before leave() runs, since closing dialogs
// changes the screens being described. The constant false lets callers write "return fail(...)".
bool WorldHands::fail(const std::string& reason) {
    why = reason + " (" + hands_.where() + ")";
    leave();
    return false;
}

// workTray asks this to know when to stop touching its dialog, while talk waits for it to become
// true as its sign of success. A screen in this list that is already open counts too.
bool WorldHands::interrupted() const {
    for (const char* screen :
         {scr::kFightDialog, scr::kVictoryDialog, scr::kContinueDialog, scr::kDeathDialog, scr::kRobberDialog,
          scr::kQuestNormal, scr::kQuestNeedItemDialog, scr::kQuestGiveDialog, scr::kQuestNeedGiveDialog,
          scr::kQuestCampDialog, scr::kQuestThiefDialog}) {
        if (hands_.isOpen(screen)) return true;
    }
    return false;
}

// A screen that is not open counts as closed, so leave() can call this without checking first.
// False means that the button was not found or that the view was still there after the fade.
bool WorldHands::closeScreen(const std::string& screen, const std::string& button) {
    mvc::View* view = hands_.view(screen);
    if (!view) return true;
    engine::ui::Widget* close = Hands::named(view->node(), button);
    if (!close) return false;
    hands_.tap(*close);
    Hands::wait(kFade);
    return !hands_.view(screen);
}

bool WorldHands::toTheMap() {
    if (hands_.view(ctr::player::kCityView) && !closeScreen(ctr::player::kCityView, "btnClose"))
        return fail("the place screen did not close");
    if (!hands_.view(ctr::player::kPlaceMap)) {
        mvc::View* home = hands_.view(kHomeScreen);
        engine::ui::Widget* go = home ? Hands::named(home->node(), "btnGo") : nullptr;
        if (!go) return fail("neither the world map nor the home screen's Go is there");
        hands_.tap(*go);
        Hands::wait(kFade);
    }
    // The map's first visit in a game shows its warning; its OK takes it away.
    if (hands_.view(kWarning) && !closeScreen(kWarning, "btnOK"))
        return fail("the map's warning did not close");
    // Looked up only now, because the map may have been opened by the Go touched above.
    auto* map = dynamic_cast<views::PlaceMap*>(hands_.view(ctr::player::kPlaceMap));
    if (!map) return fail("the world map did not open");
    // Polls in half-second steps, at most 240 of them for the 120-second bound; an unlocked map
    // costs no wait. The test after the loop tells a timeout from a finished reveal.
    for (double waited = 0; map->isLocked() && waited < kRevealBound; waited += 0.5) Hands::wait(0.5);
    if (map->isLocked()) return fail("the world map stayed locked");
    return true;
}

// Null stands for several cases: no map, no node for the place, a missing panel or scroll view, or
// a marker still out of reach after the scroll. travel reports them all as a missing marker.
engine::ui::Widget* WorldHands::marker(const std::string& place) {
    auto* map = dynamic_cast<views::PlaceMap*>(hands_.view(ctr::player::kPlaceMap));
    auto* point = map ? dynamic_cast<mvc::View*>(map->getPlaceNode(place)) : nullptr;
    auto* area = point ? dynamic_cast<engine::ui::Widget*>(point->ui("Panel_1")) : nullptr;
    auto* scroll = map ? map->ui<engine::ui::ScrollView>("ScrollView") : nullptr;
    if (!area || !scroll) return nullptr;
    // Computed afresh at each call, since scrolling changes which widgets a touch can reach.
    const auto reached = [&] {
        const auto open = Hands::reachable(map->node());
        return std::find(open.begin(), open.end(), area) != open.end();
    };
    // A drag of the map: where it would rest with the marker in the middle.
    if (!reached()) {
        // The fraction is turned into the percentage the scroll view takes, so 0.25 becomes 25.
        const engine::Vec2 to = views::PlaceMap::scrollFraction(placePoint(place), scroll->contentSize());
        scroll->scrollToPercentBothDirection({to.x * 100, to.y * 100}, 0);
        Hands::wait(kFade);
    }
    return reached() ? area : nullptr;
}

bool WorldHands::travel(const std::string& place) {
    why.clear();
    const mdl::PlaceRecord& at = mdl::current().place;
    // Both conditions matter: the player may stand at the place with its screen closed, and then
    // the marker still has to be touched to open it.
    if (at.curCity == place && hands_.view(ctr::player::kCityView)) return true;
    if (place == "home" && hands_.view(kHomeScreen)) return true;
    if (ctr::player::isTravelling()) return fail("a journey is already under way");
    if (!toTheMap()) return false;
    engine::ui::Widget* point = marker(place);
    if (!point) return fail("the world map shows no marker of " + place);
    // Read before the tap, so it tells where the player stood when the marker was touched.
    const bool standing = mdl::current().place.curCity == place;
    hands_.tap(*point);
    Hands::wait(kFade);
    // On the place the player stands on the marker opens it again: no journey to confirm.
    if (standing) return true;
    // A place and home ask with different dialogs. Whichever is open is used, and its name is kept
    // in asked for the failure messages.
    mvc::View* ask = hands_.view(views::PlaceDescDialog::kScreen);
    const char* asked = views::PlaceDescDialog::kScreen;
    if (!ask) {
        ask = hands_.view(views::HomeDescDialog::kScreen);
        asked = views::HomeDescDialog::kScreen;
    }
    if (!ask) return fail("the marker of " + place + " offered no journey");
    engine::ui::Widget* go = Hands::named(ask->node(), "btnOK");
    if (!go) return fail("no road leads to " + place + ": " + asked + " shows no Go");
    hands_.tap(*go);
    Hands::wait(kFade);
    // A journey may already have ended during the fade, so having arrived counts as success just
    // like still being on the road.
    if (!ctr::player::isTravelling() && mdl::current().place.curCity != place)
        return fail("Go of " + std::string(asked) + " started no journey to " + place);
    return true;
}

bool WorldHands::goHome() {
    return travel("home");
}

bool WorldHands::leavePlace() {
    why.clear();
    if (!hands_.view(ctr::player::kCityView)) return fail("no place screen is open");
    if (!closeScreen(ctr::player::kCityView, "btnClose")) return fail("the place screen did not close");
    return true;
}

// A null key accepts the first row of the type. The first match decides: if it has no button or
// cannot be brought into view, later rows are not tried.
views::SingleItem* WorldHands::row(const std::string& type, const std::string* key) {
    mvc::View* city = hands_.view(ctr::player::kCityView);
    auto* list = city ? city->ui<engine::ui::ListView>("List") : nullptr;
    if (!list) return nullptr;
    for (const engine::Node::Ptr& item : list->items()) {
        auto* single = dynamic_cast<views::SingleItem*>(item.get());
        if (!single || single->type() != type || (key && single->key() != *key)) continue;
        engine::Node* button = single->ui("Btn");
        if (!button) return nullptr;
        // Swiped down the list step by step until the row shows.
        for (int step = 0; step <= kScrollSteps && !centreInside(*list, *button); ++step)
            list->jumpToPercentVertical(step * 100.0f / kScrollSteps);
        // The loop tests visibility before each jump, through 0, 5, 10 and on to 100 percent, so
        // the position after the last jump is tested only here.
        return centreInside(*list, *button) ? single : nullptr;
    }
    return nullptr;
}

bool WorldHands::tapRow(const std::string& type, const std::string* key) {
    // Names the row in messages: type "resource" with key "tree" reads "resource tree", and a row
    // without a key shows its type alone.
    const std::string named = type + (key ? " " + *key : std::string());
    if (!hands_.view(ctr::player::kCityView)) return fail("no place screen is open for the row " + named);
    views::SingleItem* found = row(type, key);
    if (!found) return fail("the place screen shows no row " + named);
    engine::ui::Widget* button = Hands::named(found->node(), "Btn");
    if (!button) return fail("the row " + named + " takes no touch");
    hands_.tap(*button);
    Hands::wait(kFade);
    return true;
}

// The reported count and the children present are both checked, because the row may not be built
// yet; row[index] is read only once the size allows it. A button that exists but is out of a
// touch's reach also gives null.
engine::ui::Button* WorldHands::trayButton(const char* screen, std::size_t index) const {
    mvc::View* dialog = hands_.view(screen);
    auto* buttons = dialog ? dialog->ui<views::ListButton>("btnList") : nullptr;
    if (!buttons || buttons->listCount() <= static_cast<int>(index)) return nullptr;
    const std::vector<engine::ui::Button*> row = buttons->getChildren();
    if (row.size() <= index) return nullptr;
    const auto reachable = Hands::reachable(dialog->node());
    return std::find(reachable.begin(), reachable.end(), row[index]) != reachable.end() ? row[index]
                                                                                        : nullptr;
}

bool WorldHands::workTray(const char* screen) {
    if (!hands_.view(screen)) return fail(std::string(screen) + " did not open");
    // The button row is built a frame after the dialog asks for it.
    Hands::wait(kFade);
    engine::ui::Button* act = trayButton(screen, 0);
    if (!act) return fail(std::string(screen) + " shows no button to act");
    // Copied by value before the tap, because mdl::current() changes as the hours pass and
    // timeMoved needs the earlier moment.
    const int day = mdl::current().time.day;
    const double hour = mdl::current().time.hour;
    hands_.tap(*act);
    if (!hands_.settle()) return fail("the hours of " + std::string(screen) + " never passed");
    // Comes before the time check and Get: with a fight on top, the dialog stays open with its
    // tray untouched, and a later leave() closes it. The action still answers true.
    if (interrupted()) return true;
    // Refused (the cost cannot be paid, nothing is left): a toast, and no hour passed.
    if (!timeMoved(day, hour)) return fail(std::string(screen) + " refused to act: nothing left or too dear");
    Hands::wait(kFade);
    // An empty tray needs no Get, so its absence is a failure only when there are goods to take.
    if (views::trayHoldsGoods()) {
        engine::ui::Button* get = trayButton(screen, 1);
        if (!get) return fail(std::string(screen) + " shows no Get");
        hands_.tap(*get);
        Hands::wait(kFade);
    }
    leave();
    return true;
}

bool WorldHands::gather(const std::string& spot) {
    why.clear();
    if (!tapRow("resource", &spot)) return false;
    return workTray(views::KaiCaiDialog::kScreen);
}

bool WorldHands::scavenge() {
    why.clear();
    if (!tapRow("collect", nullptr)) return false;
    return workTray(views::ShiHuangDialog::kScreen);
}

bool WorldHands::fightHere() {
    why.clear();
    if (!hands_.view(ctr::player::kCityView)) return fail("no place screen is open for the enemies' row");
    // tapRow is not used here, since it taps the button itself and this touch needs a chosen
    // point: for a button 60 high, (8, 30) in its own coordinates.
    views::SingleItem* found = row("mst", nullptr);
    if (!found) return fail("the place screen shows no enemies' row");
    engine::ui::Widget* button = Hands::named(found->node(), "Btn");
    if (!button) return fail("the enemies' row takes no touch");
    // Beside the monsters' chips, where a touch leaves the enemy to the place's weighted draw (a
    // chip fights its own monster).
    hands_.tapAt(button->convertToWorldSpace({kBesideChips, button->contentSize().height / 2}),
                 "the enemies' row beside its chips");
    Hands::wait(kFade);
    if (!hands_.isOpen(scr::kFightDialog)) return fail("the enemies' row opened no fight");
    return true;
}

bool WorldHands::talk(const std::string& eventKey) {
    why.clear();
    if (!tapRow("event", &eventKey)) return false;
    // Looks every quarter second, at most 12 times for the 3-second bound, on top of the fade
    // tapRow has waited out.
    for (double waited = 0; !interrupted() && waited < kPageBound; waited += kFade) Hands::wait(kFade);
    if (!interrupted()) return fail("the row of " + eventKey + " opened no page");
    return true;
}

// Does its best and reports nothing. It must not call fail, which calls leave in turn and could
// recurse without end.
void WorldHands::leave() {
    for (const char* screen : {views::KaiCaiDialog::kScreen, views::ShiHuangDialog::kScreen}) {
        mvc::View* tray = hands_.view(screen);
        engine::ui::Widget* close = tray ? Hands::named(tray->node(), "btnClose") : nullptr;
        if (!close) continue;
        hands_.tap(*close);
        Hands::wait(kFade);
        // Goods the bag had no room for: the close asks before they are left behind.
        mvc::View* ask = hands_.view(scr::kContinueDialog);
        // Reached only after a tray's close was tapped, so with no tray open a question such as
        // the one at the dungeon's mouth is left unanswered.
        if (engine::ui::Widget* yes = ask ? Hands::named(ask->node(), "btnOK") : nullptr) {
            hands_.tap(*yes);
            Hands::wait(kFade);
        }
    }
    closeScreen(views::PlaceDescDialog::kScreen, "btnClose");
    closeScreen(views::HomeDescDialog::kScreen, "btnClose");
    closeScreen(kWarning, "btnClose");
}

}  // namespace wholegame
