/*
 * Sends the account and named events to the analytics bridge. setEvent() lets an id through only
 * when its number equals eventIndex_, while setSpecialEvent() sends at once and also records the
 * id in the game's statistics.
 */
#include "app/net/sdks/SDKTalkingdata.h"

#include <cctype>

#include "app/models/gameData/Current.h"
#include "app/util/util.h"
#include "engine/base/Log.h"

namespace sdks {

// Skips to the first digit and reads the run from there: "Tutorail_101" builds 1, 10, 101, and
// digits after a later gap are ignored.
int funnelStep(const std::string& eventId) {
    std::size_t i = 0;
    while (i < eventId.size() && !std::isdigit(static_cast<unsigned char>(eventId[i]))) ++i;
    int step = 0;
    // Funnel ids carry three digits; a longer run is no step of it.
    for (std::size_t n = 0; i < eventId.size() && std::isdigit(static_cast<unsigned char>(eventId[i]));
         ++i, ++n) {
        // A seventh digit gives 0, so step stays at or below 999999 and cannot overflow an int.
        if (n >= 6) return 0;
        step = step * 10 + (eventId[i] - '0');
    }
    return step;
}

void takeFunnelStep(const char* bridgeId, const std::string& eventId, int& eventIndex,
                    const std::function<void()>& sendIt) {
    const int step = funnelStep(eventId);
    // The zero test keeps an id without a number from passing even if eventIndex were reset to 0.
    if (step == 0 || step != eventIndex) return;
    engine::log::info(std::string(bridgeId) + ": funnel step " + std::to_string(step));
    sendIt();
    // Advances after sendIt(), so an exception thrown there leaves the same step due.
    ++eventIndex;
}

engine::json::Json accountParam(const std::string& playerName) {
    return engine::json::Json{{"playerId", playerName}, {"playerName", playerName}};
}

engine::json::Json eventParam(const std::string& eventId) {
    engine::json::Json param{{"eventId", eventId}};
    if (const auto& name = mdl::current().playerName) param["playerName"] = *name;
    return param;
}

void SDKTalkingdata::setAccount(const std::string& playerName) {
    if (!util::isAndroid() && !util::isIOS()) return;
    send(kId, SET_ACCOUNT, accountParam(playerName));
}

void SDKTalkingdata::setEvent(const std::string& eventId) {
    takeFunnelStep(kId, eventId, eventIndex_, [&] { setSpecialEvent(eventId); });
}

void SDKTalkingdata::setSpecialEvent(const std::string& eventId) {
    send(kId, SET_EVENT, eventParam(eventId));
    mdl::current().statistics.push_back(eventId);
}

}  // namespace sdks
