#include "app/controllers/player/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/memory/Memory.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/GaugeWarnings.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace ctr::player {

namespace {

// Which ambience loop this run has started.
struct Ambience {
    bool night = false;
    bool day = false;
};

Ambience& ambience() {
    static Ambience playing;
    return playing;
}

// A cool-down counts down only while it runs; below 0 still means ready.
void coolDown(mdl::GameSave& save, const char* box, double hours) {
    auto found = save.box.find(box);
    if (found == save.box.end() || !found->second.cd || *found->second.cd <= 0) return;
    *found->second.cd -= hours;
}

// The thief waiting at home must be fought: the forced fight panel, once. Hours that pass while
// it is open (an item used in the bag panel beside it) leave it as it is: a second panel over it
// would offer a second fight against the same thief.
void offerRobber() {
    screens::DialogHost* host = screens::host();
    if (!host || host->findDialog(screens::kRobberDialog)) return;
    if (auto* robber = screens::screenAs<screens::RobberScreen>(host->showDialog(screens::kRobberDialog))) {
        robber->setFight(true);
    }
}

// The wait overlay for the hours; then the death check and the completion, in that order.
void waitThenComplete(double hours, const std::string& waitKey, std::function<void()> done) {
    auto complete = [done = std::move(done)] {
        checkDeath();
        done();
    };
    screens::DialogHost* host = screens::host();
    auto* overlay =
        host ? screens::screenAs<screens::WaitScreen>(host->showTopDialog(screens::kWaitDialog)) : nullptr;
    if (!overlay) {
        // Without an overlay nothing could ever finish the action: finish it now.
        engine::log::error("addTime: no wait overlay to show, completing at once");
        complete();
        return;
    }
    overlay->setKey(waitKey, waitSeconds(hours), std::move(complete));
}

// The reason's text in the current language, for the death notice.
std::string reasonText(const std::string& reason) {
    const lang::LangText* text = staticData::get().value.deathReason.find(reason);
    return text ? lang::get(*text) : reason;
}

void openDeathScreen(const std::string& reason) {
    screens::DialogHost* host = screens::host();
    if (!host) return;
    if (auto* death = screens::screenAs<screens::DeathScreen>(host->showTopDialog(screens::kDeathDialog))) {
        death->setReason(reason);
    }
}

bool fighting() {
    const fight::FightApi* fight = fight::controller();
    return fight && fight->isFighting();
}

// Starts or stops one named loop so that it plays exactly while wanted.
void follow(bool wanted, bool& playing, const char* name) {
    if (wanted && !playing) {
        audio::SoundInfo loop;
        loop.name = name;
        loop.loop = 0;
        audio::playInfo(loop);
        playing = true;
    } else if (!wanted && playing) {
        audio::stopInfo(name);
        playing = false;
    }
}

}  // namespace

double waitSeconds(double hours) {
    return std::min(std::max(hours, 1.0), 4.0) / 4.0;
}

void addTime(double hours, std::optional<std::string> waitKey, std::function<void()> done, bool byFire) {
    if (!(hours >= 0) || !std::isfinite(hours)) {
        engine::log::error("addTime: refused hours " + std::to_string(hours) + ", passing none");
        hours = 0;
    }
    mdl::GameSave& save = mdl::current();
    const GaugeReading gauges = readGauges(save);
    mdl::addTime(save, hours, byFire);
    warnOfFalls(gauges, save);
    coolDown(save, "shit", hours);
    coolDown(save, "shower", hours);
    if (save.time.season != "winter") mdl::productCrop(save, hours);
    mdl::productAlco(save, hours);
    if (save.robber.waiting && save.place.curCity == "home") offerRobber();

    if (waitKey && done) {
        waitThenComplete(hours, *waitKey, std::move(done));
    } else {
        checkDeath();
    }
    checkPlaceSound();
}

std::optional<std::string> checkDeath(bool noDiary) {
    mdl::GameSave& save = mdl::current();
    std::optional<std::string> reason = mdl::checkDeath(save);
    if (!reason) {
        save.isDead = false;
        return reason;
    }
    if (save.isDead) return reason;

    save.isDead = true;
    openDeathScreen(*reason);
    notice::push("death", {save.playerName.value_or(""), reasonText(*reason)});
    if (!noDiary) memory::record(save, "dead");
    init::autoSave();
    return reason;
}

void checkPlaceSound() {
    const mdl::GameSave& save = mdl::current();
    const bool onMap = save.place.curPos == "branch" && !fighting();
    const double hour = save.time.hour;
    const bool dark = mdl::isInEvening(hour) || mdl::isInNight(hour);
    Ambience& playing = ambience();
    follow(onMap && dark, playing.night, "night");
    follow(onMap && !dark, playing.day, "day");
    // Turning sound off stopped every play: start afresh once it is back on.
    if (!mdr::data().settings.sound) playing = Ambience{};
}

bool isPlayNightSound() {
    return ambience().night;
}

bool isPlayDaySound() {
    return ambience().day;
}

void resetPlaceSound() {
    Ambience& playing = ambience();
    if (playing.night) audio::stopInfo("night");
    if (playing.day) audio::stopInfo("day");
    playing = Ambience{};
}

}  // namespace ctr::player
