#pragma once
// The analytics bridge ("talkingdata"): the player's account and named events,
// above all the new-player funnel, whose steps Tutorail_101 .. Tutorail_140 go
// out strictly in order, each at most once between two resets.

#include <functional>

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"

namespace sdks {

class SDKTalkingdata : public ctr::screens::AnalyticsBridge, protected SdkBase {
public:
    static constexpr const char* kId = "talkingdata";
    static constexpr int64_t SET_ACCOUNT = 1001;
    static constexpr int64_t SET_EVENT = 1004;

    void callBack(const engine::json::Json& record) override { route(record); }
    // Only on a phone: the name goes as both the account's id and its name.
    void setAccount(const std::string& playerName) override;
    void resetEvent(int step = 101) override { eventIndex_ = step; }
    // Sends the id only when its step (its first number) is the one due, which then advances.
    void setEvent(const std::string& eventId) override;
    // Sends the id with the hero's name and appends it to the game's statistics.
    void setSpecialEvent(const std::string& eventId) override;

    // The step that may go out next.
    int eventIndex() const { return eventIndex_; }

protected:
    const char* className() const override { return "SDKTalkingdata"; }

private:
    int eventIndex_ = 1;  // matches no step before the first reset
};

// The funnel step of an id: its first run of digits, 0 when it has none.
int funnelStep(const std::string& eventId);
// When the id's step is the one due: logs the step under the bridge id, runs sendIt and
// advances the step. Any other id does nothing.
void takeFunnelStep(const char* bridgeId, const std::string& eventId, int& eventIndex,
                    const std::function<void()>& sendIt);
// An account command's parameters: the name as both the account's id and its name.
engine::json::Json accountParam(const std::string& playerName);
// An event command's parameters: the id, and the hero's name once he has one.
engine::json::Json eventParam(const std::string& eventId);

}  // namespace sdks
