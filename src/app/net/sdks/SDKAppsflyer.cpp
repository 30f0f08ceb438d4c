#include "app/net/sdks/SDKAppsflyer.h"

#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/sdks/SDKTalkingdata.h"
#include "app/util/util.h"
#include "engine/base/Log.h"

namespace sdks {

void SDKAppsflyer::setAccount(const std::string& playerName) {
    if (!util::isAndroid() && !util::isIOS()) return;
    send(kId, SET_ACCOUNT, accountParam(playerName));
}

void SDKAppsflyer::setEvent(const std::string& eventId) {
    takeFunnelStep(kId, eventId, eventIndex_, [&] { setSpecialEvent(eventId); });
}

void SDKAppsflyer::setSpecialEvent(const std::string& eventId) {
    auto& sent = mdr::data().statistics;
    if (!sent) sent.emplace();
    if (sent->contains(eventId)) return;
    engine::log::info("appsflyer: event");
    send(kId, SET_EVENT, eventParam(eventId));
    mdl::current().statistics.push_back(eventId);
    sent->insert(eventId);
    mdr::save();
}

}  // namespace sdks
