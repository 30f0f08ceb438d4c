#pragma once
// The attribution bridge ("appsflyer"), offered but not live in this build: the
// analytics bridge's account and funnel commands, except that every event goes
// out at most once per installation, remembered in the settings save. While it
// is registered the cover and the profession choice send their special events.

#include "app/net/sdks/SdkBase.h"
#include "app/util/sdkManager.h"

namespace sdks {

class SDKAppsflyer : public sdkManager::Bridge, protected SdkBase {
public:
    static constexpr const char* kId = "appsflyer";
    static constexpr int64_t SET_ACCOUNT = 1001;
    static constexpr int64_t SET_EVENT = 1004;
    // This service's funnel starts at the second step.
    static constexpr int kFirstStep = 102;

    void callBack(const engine::json::Json& record) override { route(record); }
    // Only on a phone: the name goes as both the account's id and its name.
    void setAccount(const std::string& playerName);
    void resetEvent(int step = kFirstStep) { eventIndex_ = step; }
    // When the id's step is the one due: sent unless this device sent it before; the step advances either
    // way.
    void setSpecialEvent(const std::string& eventId);
    void setEvent(const std::string& eventId);

    int eventIndex() const { return eventIndex_; }

protected:
    const char* className() const override { return "SDKAppsflyer"; }

private:
    int eventIndex_ = kFirstStep;
};

}  // namespace sdks
