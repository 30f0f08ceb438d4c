/*
 * Keeps the player's recorded position and a two-step view history in step with the view being
 * shown. Changes of view funnel through enterView, which updates both before it dispatches the
 * event and settles the ambience. goBack reads that history to choose between the map and a
 * journey home, and the journey's arrival comes back in through goHome. The history is static,
 * while the position belongs to the current save.
 */
#include "app/controllers/player/Views.h"

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace ctr::player {

namespace {

// The main views as this run has shown them.
struct ViewTrack {
    std::optional<std::string> cur;
    std::optional<std::string> last;
};

ViewTrack& views() {
    static ViewTrack track;
    return track;
}

// Thieves came while the player was away: their haul goes to the register box for the report.
// While the thief waits at home his fight comes first: the report would take the place of his
// panel and let him go, so it waits for a later homecoming.
void reportStolenGoods(mdl::GameSave& save) {
    if (save.robber.stoled.empty() || save.robber.waiting) return;
    // The haul is in the box before the dialog opens. Clearing the list afterwards, even when no
    // dialog could show, keeps a second homecoming from adding the same goods again.
    mdl::addItemGet(save, "register", save.robber.stoled);
    if (screens::DialogHost* host = screens::host()) {
        if (auto* report =
                screens::screenAs<screens::RobberScreen>(host->showDialog(screens::kRobberDialog))) {
            report->setFight(false);
        }
    }
    save.robber.stoled.clear();
    memory::record(save, "robber");
}

}  // namespace

void enterView(const std::string& viewName) {
    ViewTrack& track = views();
    track.last = std::move(track.cur);
    track.cur = viewName;

    mdl::PlaceRecord& place = mdl::current().place;
    if (viewName == kHomeView) {
        place.curPos = "home";
        place.curCity = "home";
    } else if (viewName == kPlaceMap) {
        // curCity stays as it is: the map is shown from wherever the player stands, and goBack
        // still needs that place.
        place.curPos = "branch";
    } else if (viewName == kDungeonView) {
        place.curPos = "dungeon";
    }
    ::event::dispatch(::event::onEnterView, viewName);
    if (viewName == kHomeView) reportStolenGoods(mdl::current());
    // Must follow the position update, since the loops are chosen by curPos.
    checkPlaceSound();
}

void goBack() {
    const std::string city = mdl::current().place.curCity;
    if (city == "dunguen") {
        notice::pushMessageKey("nogoback");
        return;
    }
    // One press leads to the map, the next one home: enterView has just moved the old view into
    // last, so last is emptied again and the second press falls through to gotoCity.
    if (city != "home" && views().last) {
        enterView(kPlaceMap);
        views().last.reset();
        return;
    }
    gotoCity("home");
    init::checkSave();
}

void goHome() {
    // With cur emptied first, enterView moves nothing into last, so home starts with no earlier
    // view.
    views().cur.reset();
    enterView(kHomeView);
    ::event::dispatch(::event::onPlayerData);
    init::checkSave();
    notice::pushMessageKey("save");
}

void goToDunguen() {
    mdl::DungeonProgress& dungeon = mdl::current().dungeon;
    dungeon.stairCount = 1;
    dungeon.roomCount = 1;
    if (dungeon::DungeonApi* rooms = dungeon::controller()) rooms->clearRooms();
    enterView(kDungeonView);
    if (screens::DialogHost* host = screens::host()) host->closeDialog(kCityView);
}

void enableGoBack(bool flag) {
    ::event::dispatch(::event::onEnableGoBack, flag);
}

void returnByScroll() {
    mdl::GameSave& save = mdl::current();
    // Closing every dialog would take the death screen just opened with it.
    if (save.isDead) return;
    // Reset ahead of goHome, so that its save request comes after the counters are back at 1.
    save.dungeon.stairCount = 1;
    save.dungeon.roomCount = 1;
    closeAllDialog();
    goHome();
}

const std::optional<std::string>& curView() {
    return views().cur;
}

const std::optional<std::string>& lastView() {
    return views().last;
}

bool firstMapVisit() {
    mdl::GameSave& save = mdl::current();
    if (save.player.isReadWarning) return false;
    save.player.isReadWarning = true;
    mdl::save(save);
    return true;
}

bool revealPlace(const std::string& key) {
    mdl::GameSave& save = mdl::current();
    if (!mdl::getPlaceValidList(save, staticData::get().place).contains(key)) return false;
    // Indexing creates a missing entry, hence the open check first. An unset flag counts as not
    // revealed.
    std::optional<bool>& created = save.place.places[key].created;
    if (created.value_or(false)) return false;
    created = true;
    return true;
}

}  // namespace ctr::player
