/*
 * Keeps the services' state in one table and sends their commands through util's native bridge.
 * setup() replaces the table and init() registers the callback entry, so a setup() after init()
 * makes the next init() register again. A payload given to callBack() is decoded, checked for id
 * and cmd, and handed to the advert or share entry of the table. The analytics funnel and its
 * parameters come from the helpers beside SDKTalkingdata.
 */
#include "app/net/sdks/sdk.h"

#include <chrono>
#include <iterator>

#include "app/controllers/player/Start.h"
#include "app/models/gameData/Current.h"
#include "app/net/sdks/SDKTalkingdata.h"
#include "app/net/sdks/SdkBase.h"
#include "app/net/sdks/SdkSettings.h"
#include "app/util/util.h"

namespace sdk {
namespace {

using engine::json::Json;

bool onPhone() {
    return util::isAndroid() || util::isIOS();
}

// Drops the native side's answer, unlike SdkBase::send(), which returns it.
void send(const std::string& id, int64_t cmd, const std::optional<Json>& param = std::nullopt) {
    util::nativeBridge(createParameter(id, cmd, param));
}

// The business-intelligence service's flat message: its fields beside id and cmd.
void sendFlat(int64_t cmd, const std::string& playerName, int64_t roleId) {
    engine::BridgeMessage message = createParameter(Bi::kId, cmd);
    message.flat = Json{{"platformId", playerName}, {"roleId", roleId}, {"roleName", playerName}};
    util::nativeBridge(message);
}

// The order matters: event() picks by position, and the first number in each text is what
// takeFunnelStep() compares with the step due. Position 1 holds step1, matching the starting
// eventIndex of 1.
constexpr const char* kEvents[] = {"step1_start_Game",       "step2_input_playerName_Finished",
                                   "step3_curtain_continue", "step4_leave_home",
                                   "step5_first_fight",      "step6_first_build"};

}  // namespace

void Share::oneKeyShare(std::optional<std::string> title, std::optional<std::string> text,
                        std::optional<std::string> link, std::optional<std::string> picture) const {
    if (!onPhone()) return;
    send(kId, ONE_KEY_SHARE,
         Json{{"title", title.value_or("Vennokai")},
              {"text", text.value_or("\u6b22\u8fce\u6765\u5230Vennokai\uff01")},
              {"url", link.value_or(url)},
              {"imagePath", picture.value_or("")}});
}

void Share::checkImage() {
    if (hasImage) return;
    // The first call overwrites url, so a link assigned before it is lost; one assigned afterwards
    // stays until setup().
    url = sdkcfg::kMakerSite;
    if (util::isAndroid()) {
        imagePath = "res/share.png";
        send(kId, GENERATE_SHARE_IMAGE, Json{{"imagePath", imagePath}});
    }
    // Set off Android too, where no picture is asked for and imagePath stays empty.
    hasImage = true;
}

void Share::handler(int64_t cmd, const Json&) const {
    if (onPhone() && cmd == ONE_KEY_SHARE_SUCCESS) ctr::player::shareSuccess();
}

void Analytics::setAccount(const std::string& playerName) const {
    if (onPhone()) send(kId, SET_ACCOUNT, sdks::accountParam(playerName));
}

void Analytics::setEvent(const std::string& eventId) {
    sdks::takeFunnelStep(kId, eventId, eventIndex, [&] {
        send(kId, SET_EVENT, sdks::eventParam(eventId));
        // Runs only for the step due, so an id that comes early or twice is neither sent nor added
        // to the statistics.
        mdl::current().statistics.push_back(eventId);
    });
}

void Bi::registerRole(const std::string& playerName) {
    if (!util::isAndroid()) return;
    // The role id is the clock's whole seconds at registration. It lives only in this table:
    // another registration replaces it, and setup() clears it.
    roleId =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    sendFlat(REGISTER, playerName, *roleId);
}

void Bi::login(const std::string& playerName) const {
    if (!util::isAndroid()) return;
    // Before any registration the login goes out with role id 0.
    sendFlat(LOGIN, playerName, roleId.value_or(0));
}

State& state() {
    static State table;
    return table;
}

std::optional<std::string> event(int number) {
    // Numbers start at 1: event(1) gives the first entry, event(6) the last, and 0 or 7 gives
    // nothing.
    if (number < 1 || number > static_cast<int>(std::size(kEvents))) return std::nullopt;
    return kEvents[number - 1];
}

void setup() {
    // Assigns into the same static object, so references from state() stay valid but see the
    // starting values again.
    state() = State{};
}

void init() {
    auto& table = state();
    if (!table.isInit) {
        // Without a callback of its own this registers the registry's entry, not callBack below.
        util::registerBridgeCallBack();
        table.isInit = true;
    }
    ctr::player::shareCheck();
    ctr::player::adsCheck();
}

void callBack(const engine::NativePayload& payload) {
    std::optional<Json> record = engine::decodeCallback(payload);
    if (!record) return;
    std::optional<std::string> id = engine::json::getString(*record, "id");
    auto cmd = record->find("cmd");
    if (!id || cmd == record->end() || !cmd->is_number_integer()) return;
    if (*id == sdks::SDKUnityAds::kId) {
        // The advert bridge gets the whole record and reads cmd again in its own route(); the
        // share entry gets the cmd already read.
        state().unityads.callBack(*record);
    } else if (*id == Share::kId) {
        state().share.handler(cmd->get<int64_t>(), *record);
    }
}

engine::BridgeMessage createParameter(const std::string& sdkId, int64_t cmd,
                                      const std::optional<Json>& jsonInfo) {
    return sdks::SdkBase::createParameter(sdkId, cmd, jsonInfo);
}

}  // namespace sdk
