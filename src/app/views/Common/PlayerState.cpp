/*
 * Draws one player state as an icon and a number, and turns changes in the player data into
 * animations. The first entry into the scene fixes the state key; while the key is empty, the
 * event handlers and the tap return early. Each redraw stores the raw amount it drew, and
 * onPlayerData compares the new amount with it to tell a rise from a fall. The key "temp" takes
 * its own path for text, colour and dialog.
 */
#include "app/views/Common/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/Degrees.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/StateKeyScreen.h"
#include "engine/base/Log.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace views {

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kHot{246, 54, 2};
constexpr engine::Color3B kCold{0, 191, 246};

// Whole numbers without a fraction, anything else as the stream writes it.
std::string number(double v) {
    std::ostringstream out;
    // The size test keeps the cast within long long; infinities and NaN fail one of the two tests
    // and go to the stream. So 42.0 gives "42" and 0.5 gives "0.5".
    if (v == std::floor(v) && std::abs(v) < 1e15) {
        out << static_cast<long long>(v);
    } else {
        out << v;
    }
    return out.str();
}

std::string uiText(const std::string& key) {
    const auto* text = staticData::ui().text(key);
    return text ? lang::get(*text) : std::string();
}

}  // namespace

void PlayerState::onCreate() {
    addEvent(event::onPlayerData, &PlayerState::onPlayerData);
    addEvent(event::onLanguage, &PlayerState::onLanguage);
}

void PlayerState::onEnterView() {
    if (entered_) return;  // the key is fixed by the first entry
    entered_ = true;
    const auto& data = userData();
    if (data.empty() || data.front().empty()) {
        engine::log::error("Common.PlayerState: embedded without a state key in its user data");
    } else {
        key_ = data.front();
    }
    showLanguage();
}

double PlayerState::amount() const {
    const auto& states = mdl::current().player.states;
    auto it = states.find(key_);
    return it == states.end() ? 0 : it->second.amount;
}

void PlayerState::onLanguage() {
    showLanguage();
}

void PlayerState::showLanguage() {
    if (key_.empty()) return;
    lang::setText(ui("name"), uiText(key_));
    redraw();
}

void PlayerState::onPlayerData() {
    if (key_.empty()) return;
    const double now = amount();
    if (now == lastValue_) return;
    // redraw() overwrites lastValue_, so the old amount is saved first to choose the pulse.
    const double before = lastValue_;
    redraw();
    if (key_ == "temp" || now < kLowAmount) return;  // a low state only warns
    play(before > now ? "down" : "up");
}

void PlayerState::redraw() {
    // Without a state row or a picture in it the icon stays as it is, but the number below is
    // still drawn.
    if (const auto* row = staticData::get().state.find(key_); row && row->pic) {
        // The body temperature may be mapped as the "temperature" gauge.
        const bool asTemperature = key_ == "temp" && !engine::ui::icons::map().find("gauges", key_);
        setKeyTexture(ui("icon"), "gauges", asTemperature ? "temperature" : key_, *row->pic);
    }
    lastValue_ = amount();
    if (key_ == "temp") {
        showTemperature(lastValue_);
    } else {
        showLevel(lastValue_);
    }
}

void PlayerState::showTemperature(double amount) {
    auto* label = ui<engine::ui::Label>("value");
    if (!label) return;
    // The amount is an offset from kComfortCelsius, rounded up before the sum: 3.2 adds 4, -3.2
    // adds -3. The colour tests the unrounded amount, so exactly 10 or -10 is still white.
    label->setString(degreesText(std::ceil(amount) + kComfortCelsius));
    label->setColor(amount > 10 ? kHot : amount < -10 ? kCold : kWhite);
}

void PlayerState::showLevel(double amount) {
    const auto& states = mdl::current().player.states;
    auto it = states.find(key_);
    // A state that is missing or has no maximum of its own is capped at 100.
    const double max = it != states.end() && it->second.max ? *it->second.max : 100;
    auto* label = ui<engine::ui::Label>("value");
    if (!label) return;
    // Only the text is rounded and capped. An amount of 29.4 reads "30" yet still turns red and
    // warns, because the test below uses the raw amount.
    label->setString(number(std::min(max, std::ceil(amount))));
    if (amount < kLowAmount) {
        label->setColor(kHot);
        play("warning", true);
    } else {
        label->setColor(kWhite);
    }
}

void PlayerState::onClick() {
    auto* host = ctr::screens::host();
    if (!host || key_.empty()) return;
    if (key_ == "temp") {
        host->showStatueDialog("Dialog.TempDialog");
        return;
    }
    auto dialog = host->showStatueDialog("Dialog.StatueDialog");
    // The key is passed on only when the opened dialog can be had as a StateKeyScreen; otherwise
    // the dialog just stays open.
    if (auto* screen = ctr::screens::screenAs<StateKeyScreen>(dialog)) screen->setKey(key_);
}

}  // namespace views
