#include "app/controllers/notice/Notice.h"

#include <array>
#include <deque>
#include <exception>
#include <optional>
#include <utility>

#include "app/controllers/notice/ProcessWait.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/Toast.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "packages/mvc/AppBase.h"

namespace ctr::notice {

namespace {

constexpr double kToastGap = 0.5;       // seconds between two toasts
constexpr double kEmptyPollWait = 5;    // seconds before asking again after an empty answer
constexpr double kMarqueePerText = 30;  // seconds a marquee text may take before the poll goes on anyway

struct State {
    std::deque<ToastText> queue;  // oldest first
    bool pushing = false;         // a toast runner is active
    bool polling = false;         // a poll loop is active
};

State& state() {
    static State s;
    return s;
}

// Sets a flag for the life of a loop; a loop destroyed while waiting clears it too,
// so the next request starts a fresh loop instead of trusting a dead one.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

// Creates a toast widget on the running scene; a toast nothing can show is dropped with a line.
void show(const ToastText& text) {
    mvc::AppBase* app = util::getApp();
    mvc::View* scene = util::getScene();
    if (!app || !scene) {
        engine::log::warn("notice: no scene to show a toast on");
        return;
    }
    try {
        auto view = app->createView(screens::kMessage);
        auto* toast = dynamic_cast<screens::Toast*>(view.get());
        if (!toast) {
            engine::log::error("notice: Common.Message is no toast");
            return;
        }
        std::visit([toast](const auto& value) { toast->setString(value); }, text);
        scene->node().addChild(view->nodePtr());
    } catch (const std::exception& e) {
        engine::log::error(std::string("notice: toast not shown: ") + e.what());
    }
}

async::Flow runToasts() {
    Running running(state().pushing);
    while (!state().queue.empty()) {
        ToastText text = std::move(state().queue.front());
        state().queue.pop_front();
        show(text);
        co_await detail::processDelay(kToastGap);
    }
}

// The notice texts of a reply's `body`; nothing but strings counts.
std::vector<std::string> noticeTexts(const std::optional<engine::json::Json>& reply) {
    std::vector<std::string> texts;
    if (!reply || !reply->is_object()) return texts;
    auto body = reply->find("body");
    if (body == reply->end() || !body->is_array()) return texts;
    for (const auto& entry : *body) {
        if (entry.is_string()) texts.push_back(entry.get<std::string>());
    }
    return texts;
}

async::Flow poll() {
    Running running(state().polling);
    for (;;) {
        std::optional<engine::json::Json> reply;
        if (screens::NetClient* client = screens::net()) {
            const std::string name = mdl::current().playerName.value_or("");
            reply =
                co_await async::call(async::bind(&screens::NetClient::notice, client, name, async::callback));
        }
        const std::vector<std::string> texts = noticeTexts(reply);
        // The marquee shows each text as a plain label, exactly as the board sent it.
        for (const std::string& text : texts) event::dispatch(event::onPushMessage, text);
        if (texts.empty()) {
            co_await detail::processDelay(kEmptyPollWait);
        } else {
            // A marquee that is not on screen never reports its end: the poll goes on regardless.
            co_await detail::eventOrTimeout(event::onPushMessageOver, kMarqueePerText * double(texts.size()));
        }
    }
}

}  // namespace

void setup() {
    achievement::bindToast([](const std::string& line) { pushMessage(line); });
}

void pushMessage(ToastText text) {
    State& s = state();
    if (!s.queue.empty() && s.queue.back() == text) return;
    s.queue.push_back(std::move(text));
    if (!s.pushing) async::create(runToasts);
}

void pushMessageKey(const std::string& messageKey) {
    const lang::LangText* text = staticData::get().value.message.find(messageKey);
    if (!text) {
        engine::log::warn("notice: no MESSAGE text " + messageKey);
        return;
    }
    pushMessage(*text);
}

ToastText toolText(const std::string& itemKey) {
    const lang::LangText* format = staticData::get().value.message.find("needtool");
    const staticData::ItemRow* item = staticData::get().item.find(itemKey);
    const lang::LangText name = item && item->name ? *item->name : lang::LangText{itemKey, itemKey, itemKey};
    if (!format) return name.get(lang::current());
    lang::LangText text;
    for (std::string_view code : lang::kLanguages) {
        const std::array<staticData::FormatArg, 1> args{name.get(code)};
        const std::string line = staticData::formatText(format->get(code), args);
        if (code == "cn") text.cn = line;
        if (code == "en") text.en = line;
        if (code == "tn") text.tn = line;
    }
    return text;
}

void start() {
    if (!state().polling) async::create(poll);
}

void push(const std::string& key, std::vector<std::string> args) {
    const double* id = staticData::get().value.notice.find(key);
    if (!id) {
        engine::log::warn("notice: no NOTICE id " + key);
        return;
    }
    const int templateId = static_cast<int>(*id);
    engine::director().scheduler().scheduleOnce(nullptr, 0, [templateId, args = std::move(args)] {
        if (screens::NetClient* client = screens::net()) client->addnotice(templateId, args);
    });
}

void reset() {
    state().queue.clear();
    detail::dropWaits();
}

}  // namespace ctr::notice
