#pragma once
// The business-intelligence bridge ("quarnexbi"), offered but not live in this
// build: tells the maker's service once per installation that it exists, and of
// every login (the cover's New Game tap). Neither command carries parameters.

#include "app/controllers/screens/Platform.h"
#include "app/net/sdks/SdkBase.h"

namespace sdks {

class SDKBI : public ctr::screens::BiBridge, protected SdkBase {
public:
    static constexpr const char* kId = "quarnexbi";
    static constexpr int64_t CMD_REGISTER = 1001;
    static constexpr int64_t CMD_LOGIN = 1002;

    void callBack(const engine::json::Json& record) override { route(record); }
    // The registration, unless this device already sent it; the flag is saved even where nothing is sent.
    void registerOnce();
    // The registration when due, then the login.
    void login() override;

protected:
    const char* className() const override { return "SDKBI"; }
    // The service answers nothing the game uses.
    void handler(int64_t, const engine::json::Json&) override {}
};

}  // namespace sdks
