#include "app/controllers/init/SaveCycle.h"

#include <iostream>
#include <utility>

#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "app/util/util.h"

namespace ctr::init {

namespace {

struct State {
    bool gameStarted = false;
    bool saveFailing = false;  // the last save failed; told once until one works again
    bool debug = true;
    staticData::FileSource files;
};

State& state() {
    static State s;
    return s;
}

// A fresh run-time state for the running game.
void resetRunTime() {
    mdt::init(mdl::current());
}

bool loadTables() {
    if (staticData::init(files())) return true;
    std::cerr << "init: the design tables could not be read\n";
    return false;
}

// A fresh game in memory, keeping the device's ranking id; without design tables
// an empty save stands in.
void freshState() {
    if (mdl::init(mdl::current())) return;
    auto save = std::make_shared<mdl::GameSave>();
    save->playerid = mdl::current().playerid;
    mdl::install(std::move(save));
}

}  // namespace

const staticData::FileSource& files() {
    if (!state().files.read) state().files = staticData::searchRootFiles();
    return state().files;
}

void installFiles(staticData::FileSource source) {
    state().files = std::move(source);
}

bool newGame() {
    if (!loadTables()) return false;
    freshState();
    resetRunTime();
    autoSave();
    state().gameStarted = true;
    return true;
}

bool loadGame() {
    if (!loadTables()) return false;
    auto& save = mdl::current();
    auto deviceId = save.playerid;
    if (auto result = mdl::load(save); !result) {
        std::cerr << "init: the stored game could not be loaded: " << result.error << "\n";
        return false;
    }
    // A save written before the device had a ranking id keeps the device's.
    if (!save.playerid || save.playerid->empty()) save.playerid = deviceId;
    mdl::initupdate(save);
    resetRunTime();
    autoSave();
    state().gameStarted = true;
    return true;
}

namespace {

// The toast of a failed save: why, and that the next save point tries again.
const char* failedSaveMessage(mdl::StoreProblem::Kind kind) {
    using Kind = mdl::StoreProblem::Kind;
    switch (kind) {
        case Kind::Full:
            return "savefail_full";
        case Kind::Locked:
        case Kind::AlreadyRunning:
            return "savefail_locked";
        case Kind::ReadOnly:
        case Kind::NoFolder:
            return "savefail_readonly";
        default:
            return "savefail_other";
    }
}

}  // namespace

void saveGame() {
    if (mdl::save(mdl::current())) {
        if (std::exchange(state().saveFailing, false)) notice::pushMessageKey("save");
        return;
    }
    std::cerr << "init: the game save was not written\n";
    if (!std::exchange(state().saveFailing, true)) {
        notice::pushMessageKey(failedSaveMessage(mdl::saveProblem().kind));
    }
}

bool isSaveFailing() {
    return state().saveFailing;
}

bool retryStore() {
    const bool opened = mdl::reopenStore();
    event::dispatch(event::onStoreChange);
    return opened;
}

void reset() {
    state().gameStarted = false;
    state().saveFailing = false;
    freshState();
    resetRunTime();
    mdl::clearSaveData();
}

void exit() {
    state().gameStarted = false;
    state().saveFailing = false;
    freshState();
    resetRunTime();
}

namespace {

// Where the general save request may write: alive, at home, no robber waiting.
bool savesHere(const mdl::GameSave& save) {
    return !save.isDead && save.place.curCity == "home" && !save.robber.waiting;
}

}  // namespace

void checkSave() {
    auto& save = mdl::current();
    if (!savesHere(save)) return;
    save.robber.waiting = false;
    autoSave();
}

const char* quitQuestion() {
    if (!state().gameStarted) return "exit_desc";
    if (state().saveFailing) return "exit_nosave_desc";
    return savesHere(mdl::current()) ? "exit_desc" : "exit_away_desc";
}

void saveBeforeLeaving() {
    if (state().gameStarted && savesHere(mdl::current())) saveGame();
}

void autoSave() {
    if (!state().gameStarted) return;
    util::delay(0.1, [] {
        if (state().gameStarted) saveGame();
    });
}

bool isGameStarted() {
    return state().gameStarted;
}

bool isDebug() {
    return state().debug;
}

void setDebug(bool on) {
    state().debug = on;
}

}  // namespace ctr::init
