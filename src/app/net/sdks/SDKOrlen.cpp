#include "app/net/sdks/SDKOrlen.h"

#include <algorithm>
#include <cctype>

#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/util.h"
#include "engine/core/Director.h"

namespace sdks {

std::optional<PageCall> readPageCall(std::string_view content) {
    const std::size_t first = content.find("://");
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view piece = content.substr(first + 3);
    if (std::size_t next = piece.find("://"); next != std::string_view::npos) piece = piece.substr(0, next);
    if (piece == "close()") return PageCall{true, std::nullopt};
    const std::size_t name = piece.find("go2AppStore(");
    if (name == std::string_view::npos) return std::nullopt;
    const std::size_t open = piece.find('(');
    const std::size_t close = piece.rfind(')');
    if (close == std::string_view::npos || close <= name + 12) return std::nullopt;
    const std::string_view id = piece.substr(open + 1, close - open - 1);
    // A store id goes to the native side as a number's text, nothing else.
    if (id.empty() || id.size() > 20 || !std::all_of(id.begin(), id.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    return PageCall{true, std::string(id)};
}

engine::json::Json ratingAlert(const std::string& appleId) {
    using engine::json::Json;
    return Json{{"alert",
                 {{"title", "Rate us!"},
                  {"message",
                   "We\u2019re glad you are enjoying play this game. Would you mind give us a review in the "
                   "app store? It "
                   "really helps us out! Thanks for your support!"},
                  {"style", 1},
                  {"animation", 1}}},
                {"actions", Json::array({Json{{"title", "Sure, take me there"},
                                              {"style", 0},
                                              {"result", {{"do", "evaluate"}, {"appleID", appleId}}}},
                                         Json{{"title", "Maybe Later"}, {"style", 0}},
                                         Json{{"title", "No. Thanks"}, {"style", 0}}})}};
}

void SDKOrlen::share() {
    if (!util::isIOS()) return;
    send(kId, SDK_CMD_SHARE, engine::json::Json{{"tips", "share"}});
}

void SDKOrlen::checkEvaluate() {
    if (mdr::data().evaluate.isEvaluate.value_or(false)) return;
    auto& game = mdl::current();
    game.checkTimes += 1;
    if (game.checkTimes == kCondition) {
        doEvaluate();
        game.checkTimes = -1;
    }
}

void SDKOrlen::doEvaluate() {
    if (!util::isIOS()) return;
    send(kId, EVALUATE, ratingAlert(kAppleId));
}

void SDKOrlen::commitEvaluate() {
    mdr::data().evaluate.isEvaluate = true;
    mdr::save();
}

bool SDKOrlen::checkNetWork() {
    std::optional<std::string> answer = send(kId, CHECK_NETWORK);
    if (!answer) return false;
    if (*answer == "true") return true;
    std::optional<engine::json::Json> record = engine::json::parse(*answer);
    return record && record->is_object() && engine::json::getString(*record, "isInternetConnected") == "true";
}

bool SDKOrlen::onMoreGameJsCallBack(std::string_view content) {
    std::optional<PageCall> call = readPageCall(content);
    if (!call) return false;
    if (call->storeId) {
        util::nativeBridge(
            createParameter(kId, SHOW_APPLICATION_IN_APP, engine::json::Json{{"appleID", *call->storeId}}));
    }
    return call->close;
}

bool SDKOrlen::doMoreGame(engine::Node* container) {
    // The page may send the player to the store: it is only ever fetched over HTTPS.
    if (moreGamesUrl_.rfind("https://", 0) != 0) return false;
    if (!checkNetWork()) return false;
    auto page = engine::ui::WebView::create();
    page->setContentSize(engine::director().visibleSize());
    page->setPosition(0, 0);
    page->setScriptCallbackScheme(kPageScheme);
    std::weak_ptr<engine::ui::WebView> weak = page;
    page->setOnScriptCallback([weak](engine::ui::WebView&, const std::string& content) {
        // Removal waits for the next frame: the view is still calling out of itself.
        if (!onMoreGameJsCallBack(content)) return;
        engine::director().scheduler().scheduleOnce(nullptr, 0, [weak] {
            if (auto open = weak.lock()) open->removeFromParent();
        });
    });
    webView_ = page;
    if (container) {
        container->removeAllChildren();
        container->addChild(page);
    }
    page->loadUrl(moreGamesUrl_);
    return true;
}

void SDKOrlen::handler(int64_t cmd, const engine::json::Json&) {
    if (cmd == CB_EVALUATE_SHOW_APP_INFO) commitEvaluate();
}

}  // namespace sdks
