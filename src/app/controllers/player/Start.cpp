#include "app/controllers/player/Start.h"

#include <cmath>
#include <iostream>

#include "app/controllers/guide/Guide.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/quest/Talk.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/SaveJson.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "engine/storage/Json.h"
#include "packages/mvc/AppBase.h"

namespace ctr::player {

namespace {

// The storage key of the device's ranking id.
constexpr const char* kPlayerIdKey = "PlayerID";
// Where the new-game preset lies among the design files.
constexpr const char* kPresetFile = "data/init/USER_INIT.json";

// Counts the games of this run; a late answer for an earlier game is dropped.
unsigned& generation() {
    static unsigned g = 0;
    return g;
}

void enterScene(const char* name) {
    if (auto* app = util::getApp()) app->enterScene(name);
}

std::shared_ptr<mvc::View> showTop(const char* name) {
    auto* host = screens::host();
    return host ? host->showTopDialog(name) : nullptr;
}

std::string playerName() {
    return mdl::current().playerName.value_or("");
}

// Applies a usable preset onto the game save; false when there is none or it is refused.
bool applyPreset() {
    auto text = init::files().read(kPresetFile).value_or("");
    if (text.empty() || !isUsablePreset(text)) return false;
    if (auto error = mdl::decodeSave(text, mdl::current())) {
        std::cerr << "player: the new-game preset was refused: " << *error << "\n";
        return false;
    }
    return true;
}

// No game starts over a store that could not be had: the saves' trouble screen says why instead.
bool refusedForStore() {
    if (!mdl::storeProblem()) return false;
    showTop(screens::kStoreDialog);
    return true;
}

void showEnd() {
    showTop(screens::kEndDialog);
}

// What a run leaves behind on its way to the cover: the map's ambience loop, a conversation
// under way and the tutorial's pointer, none of which the next game may inherit.
void leaveRun() {
    resetPlaceSound();
    quest::resetTalks();
    guide::reset();
}

}  // namespace

bool isUsablePreset(const std::string& presetText) {
    if (presetText.empty()) return true;
    auto value = engine::json::parse(presetText);
    if (value && value->is_object()) return true;
    std::cerr << "player: the new-game preset is not a JSON object; a fresh game starts\n";
    return false;
}

void init() {
    if (mdr::isHasSaveData()) {
        mdr::load();
    } else {
        mdr::init();
    }
    mdt::init();
    staticData::initUI(init::files());
    auto* store = mdl::store();
    mdl::current().playerid = store ? store->get(kPlayerIdKey) : std::string();
}

void newGame() {
    if (refusedForStore()) return;
    ++generation();
    // A journey cut off by a scene change must not block the new game's travel.
    resetTravel();
    if (applyPreset()) {
        init::saveGame();
        continueGame();
        return;
    }
    mdl::current().isDead = false;
    if (!init::newGame()) return;
    enterScene(screens::kMainScene);
    inputName();
    statisticsReset();
    memory::record("newgame");
    util::delay(0, [] {
        if (auto* text = staticData::get().value.message.find("newgame")) print(lang::get(*text));
    });
    init::checkSave();
    statistics::onEvent("newGame");
}

void inputName(const std::optional<std::string>& name) {
    if (!name) {
        showTop(screens::kInputNameDialog);
        return;
    }
    mdl::current().playerName = *name;
    selectProfession();
}

void selectProfession(const std::optional<std::string>& key) {
    if (!key) {
        showTop(screens::kSelectProfessionDialog);
        return;
    }
    mdl::current().profession = *key;
    mdt::init();
    statisticsAccount(playerName(), true);
    notice::push("newgame", {playerName()});
    notice::start();
    init::checkSave();
    showTop(screens::kDaiRuDialog);
}

void continueGame() {
    if (refusedForStore()) return;
    ++generation();
    resetTravel();
    // An unreadable save stays, kept for recovery; the saves' trouble screen says why and what
    // the player can do.
    if (!init::loadGame()) {
        showTop(screens::kStoreDialog);
        return;
    }
    statisticsReset();
    auto& save = mdl::current();
    save.place.curCity = "home";
    save.place.curPos = "home";
    enterScene(screens::kMainScene);
    if (save.playerName) {
        notice::push("loadgame", {*save.playerName});
        notice::start();
        if (auto reason = mdl::checkDeath(save)) {
            if (auto* death = screens::screenAs<screens::DeathScreen>(showTop(screens::kDeathDialog))) {
                death->setReason(*reason);
            }
        }
    } else {
        inputName();
    }
    statisticsAccount(playerName());
}

void tofinish() {
    auto& save = mdl::current();
    if (save.finishGame.value_or(false)) return;
    auto* net = screens::net();
    if (!net) {
        std::cerr << "player: no network client; the score is not posted\n";
        return;
    }
    const double score = std::ceil(save.time.day * 24 + save.time.hour);
    const unsigned asked = generation();
    net->addrank(playerName(), score, [asked](std::optional<screens::RankPost> reply) {
        // The reply of an earlier game (left, ended or replaced meanwhile) is not this game's.
        if (asked != generation() || !init::isGameStarted()) return;
        auto& game = mdl::current();
        if (!reply) {
            auto* confirm = screens::screenAs<screens::ConfirmScreen>(showTop(screens::kContinueDialog));
            if (!confirm) return;
            confirm->setKey("net_desc").setOKListener([asked](int answer) {
                if (asked != generation()) return;
                if (answer == 1) {
                    tofinish();
                } else {
                    showEnd();
                }
            });
            return;
        }
        game.finishGame = true;
        if (reply->id) rememberRankingId(*reply->id);
        // The posted mark must reach the stored game, or a reload would post again.
        init::autoSave();
        showEnd();
    });
}

void rememberRankingId(const std::string& id) {
    mdl::current().playerid = id;
    if (auto* store = mdl::store()) store->set(kPlayerIdKey, id);
}

void offerRankingId(const std::string& id) {
    if (mdl::current().playerid.value_or("").empty()) rememberRankingId(id);
}

unsigned gameGeneration() {
    return generation();
}

void finishGame() {
    ++generation();
    leaveRun();
    init::reset();
    enterScene(screens::kCoverScene);
}

void exitToCover() {
    ++generation();
    init::saveBeforeLeaving();
    leaveRun();
    init::exit();
    enterScene(screens::kCoverScene);
}

void resurrect(bool isStanding, bool isFullStatus) {
    auto& save = mdl::current();
    save.isDead = false;
    if (!isStanding) goHome();
    const double f = isFullStatus ? 1.0 : 0.5;
    auto& states = save.player.states;
    auto maxOf = [&](const char* key) { return states[key].max.value_or(100); };
    states["full"].amount = 100 * f;
    states["ps"].amount = maxOf("ps") * f;
    states["hp"].amount = maxOf("hp") * f;
    states["moist"].amount = 100 * f;
    states["san"].amount = 100 * f;
    states["temp"].amount = 0;
    if (!isFullStatus) {
        if (auto* bag = mdl::findBox(save, "bag")) bag->things.clear();
    }
    ::event::dispatch(::event::onItemChange);
    ::event::dispatch(::event::onPlayerData);
    memory::record("resurrect");
    closeAllDialog();
    init::autoSave();
}

void closeAllDialog() {
    if (auto* host = screens::host()) host->closeAllDialog();
}

void print(const std::string& text) {
    ::event::dispatch(::event::onConsoleShow, text);
}

}  // namespace ctr::player
