// The player controller's hooks into the outside services: analytics, sharing,
// rewarded adverts and the rating prompt, and the configuration switches.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "config.h"

namespace ctr::player {

namespace {

// The reward record key and item of a watched advert.
constexpr const char* kAdReward = "AdReward";

// Sharing and adverts exist only on the phones.
bool onPhone() {
    return util::isAndroid() || util::isIOS();
}

}  // namespace

// The analytics pointer may be null, so this and the two calls below quietly do nothing without a
// service.
void statisticsAccount(const std::string& name, bool /*isRegister: reported like a login*/) {
    if (auto* analytics = screens::analytics()) analytics->setAccount(name);
}

void statisticsReset() {
    if (auto* analytics = screens::analytics()) analytics->resetEvent();
}

void statisticsEvent(const std::string& eventId, bool isSpecial) {
    auto* analytics = screens::analytics();
    if (!analytics) return;
    if (isSpecial) {
        analytics->setSpecialEvent(eventId);
    } else {
        analytics->setEvent(eventId);
    }
}

void share() {
    if (!onPhone()) return;
    // Tries the services in order and uses the first that fits: the social one only if
    // `activateShare` agrees, then the share service, then the helper, which is used on iOS alone.
    // A social service that declines still lets the next ones have their turn.
    if (auto* social = screens::social(); social && social->activateShare()) {
        social->share();
    } else if (auto* service = screens::shareService()) {
        service->oneKeyShare();
    } else if (auto* helper = screens::helper(); helper && util::isIOS()) {
        helper->share();
    }
}

void shareCheck() {
    if (!util::isAndroid()) return;
    // Unlike `share`, this takes the social service whenever there is one, without asking
    // `activateShare`.
    if (auto* social = screens::social()) {
        social->checkImage();
    } else if (auto* service = screens::shareService()) {
        service->checkImage();
    }
}

void shareSuccess() {
    ::event::dispatch(::event::onDeathShareSuccess);
}

bool claimShareRevival() {
    mdl::GameSave& save = mdl::current();
    // An unset flag counts as not shared. The first call sets it and answers true; a further call
    // finds it set and answers false.
    if (save.shared.value_or(false)) return false;
    save.shared = true;
    return true;
}

bool canPayFullRevival() {
    return onPhone();
}

bool canShowAds() {
    return onPhone() && screens::ads() != nullptr;
}

void adsCheck() {
    if (auto* ads = screens::ads(); ads && !ads->getAdsStatus()) ads->checkAds();
}

void adsShow() {
    if (auto* ads = screens::ads()) ads->showAds();
}

void adsSuccess() {
    // The item has to be in its box before the autosave, or the saved game would lack it. The
    // reward count is kept apart, in the settings, which `rewardRecord` saves itself.
    mdl::addItem(mdl::current(), "rewardBox_send", kAdReward, 1);
    ::event::dispatch(::event::onItemChange);
    init::autoSave();
    rewardRecord(kAdReward);
    if (const auto& text = staticData::get().value.shop.getReward) {
        notice::pushMessage("<font color='#33FF0A'>" + lang::get(*text) + "</font>");
    }
}

void checkEvaluate() {
    if (!util::isIOS()) return;
    if (auto* helper = screens::helper()) helper->checkEvaluate();
}

namespace {
bool& debugMode() {
    // Initialised on the first call only, so the environment is not asked again here;
    // `setDebugMode` writes through the returned reference and its value holds for the rest of the
    // run or until the next set.
    static bool on = debugModeAtStart();
    return on;
}
}  // namespace

bool debugModeAtStart() {
    const char* asked = std::getenv("WH_DEBUG");
    // The null test comes first, because a string_view must not be built from a null pointer. The
    // variable counts only as the exact text 1: "true" or "01" does not switch the mode on.
    return config::IS_INNER_DEBUG || (asked && std::string_view(asked) == "1");
}

bool isDebugMode() {
    return debugMode();
}

void setDebugMode(bool on) {
    debugMode() = on;
}

bool isMultiLanguage() {
    return mdr::isMultiLanguage();
}

void updateComplete() {
    std::cout << "player: resource update complete\n";
}

}  // namespace ctr::player
