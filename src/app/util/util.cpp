/*
 * Keeps a non-owning pointer to the application and reaches the current scene through it. Delays
 * and the key listener are both tied to that scene's node, so each call asks for the scene anew
 * and gives up when there is none. The other functions keep no state and work only on the JSON
 * value, view or times passed in.
 */
#include "app/util/util.h"

#include <memory>

#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/Input.h"
#include "packages/mvc/AppBase.h"

namespace util {
namespace {

mvc::AppBase* g_app = nullptr;

void onKey(engine::Key key) {
    switch (key) {
        case engine::Key::Back:
            event::dispatch(event::onKeyBack);
            break;
        case engine::Key::Menu:
            engine::log::info("MENU clicked!");
            break;
        case engine::Key::F1:
            lang::prev();
            break;
        case engine::Key::F2:
            lang::next();
            break;
        default:
            break;
    }
}

}  // namespace

void setApp(mvc::AppBase* app) {
    g_app = app;
}

mvc::AppBase* getApp() {
    return g_app;
}

mvc::View* getScene() {
    return g_app ? g_app->getScene() : nullptr;
}

engine::Scheduler::Id delay(double seconds, std::function<void()> fn) {
    mvc::View* scene = getScene();
    if (!scene) {
        engine::log::error("util::delay: no scene to run the delay on");
        return 0;
    }
    return scene->node().scheduleOnce(seconds, std::move(fn));
}

std::optional<engine::json::Json> tableCopy(const engine::json::Json& value) {
    if (!value.is_object() && !value.is_array()) return std::nullopt;
    return value;  // JSON values copy deeply
}

engine::json::Json tableClear(const engine::json::Json& list) {
    engine::json::Json kept = engine::json::Json::array();
    if (!list.is_array()) return kept;
    // The type test must come first, since get_ref is valid only on a string entry. Nulls, numbers
    // and nested values stay: ["a", "", null, 0] becomes ["a", null, 0].
    for (const auto& entry : list)
        if (!(entry.is_string() && entry.get_ref<const std::string&>().empty())) kept.push_back(entry);
    return kept;
}

void playClose(mvc::View& view) {
    view.playClose();
}

bool isTimeBetween(double time, double from, double to) {
    if (to > from) return time >= from && time < to;
    // The window wraps here: from 22 to 6, the times 23 and 5 are inside, 6 and 12 are not.
    return time >= from || time < to;
}

void doKeyPressed() {
    mvc::View* scene = getScene();
    if (!scene) return;
    auto listener = std::make_shared<engine::KeyListener>();
    listener->onPressed = onKey;
    engine::director().input().addKeyListener(std::move(listener), &scene->node());
}

}  // namespace util
