#include "app/net/sdks/SDKBI.h"

#include "app/models/romData/SettingsSave.h"
#include "engine/base/Log.h"

namespace sdks {

void SDKBI::registerOnce() {
    auto& record = mdr::data().quarnexbi;
    if (!record) record = mdr::BiRecord{};
    if (record->registered.value_or(false)) return;
    send(kId, CMD_REGISTER);
    record->registered = true;
    mdr::save();
}

void SDKBI::login() {
    engine::log::info("quarnexbi: login");
    registerOnce();
    send(kId, CMD_LOGIN);
}

}  // namespace sdks
