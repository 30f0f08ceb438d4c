#include "app/net/sdks/SDKTalkingdata.h"

#include <cctype>

#include "app/models/gameData/Current.h"
#include "app/util/util.h"
#include "engine/base/Log.h"

namespace sdks {

int funnelStep(const std::string& eventId) {
    std::size_t i = 0;
    while (i < eventId.size() && !std::isdigit(static_cast<unsigned char>(eventId[i]))) ++i;
    int step = 0;
    // Funnel ids carry three digits; a longer run is no step of it.
    for (std::size_t n = 0; i < eventId.size() && std::isdigit(static_cast<unsigned char>(eventId[i]));
         ++i, ++n) {
        if (n >= 6) return 0;
        step = step * 10 + (eventId[i] - '0');
    }
    return step;
}

void SDKTalkingdata::setAccount(const std::string& playerName) {
    if (!util::isAndroid() && !util::isIOS()) return;
    send(kId, SET_ACCOUNT, engine::json::Json{{"playerId", playerName}, {"playerName", playerName}});
}

void SDKTalkingdata::setEvent(const std::string& eventId) {
    const int step = funnelStep(eventId);
    if (step != eventIndex_) return;
    engine::log::info("talkingdata: funnel step " + std::to_string(step));
    setSpecialEvent(eventId);
    ++eventIndex_;
}

void SDKTalkingdata::setSpecialEvent(const std::string& eventId) {
    engine::json::Json param{{"eventId", eventId}};
    auto& game = mdl::current();
    if (game.playerName) param["playerName"] = *game.playerName;
    send(kId, SET_EVENT, param);
    game.statistics.push_back(eventId);
}

}  // namespace sdks
