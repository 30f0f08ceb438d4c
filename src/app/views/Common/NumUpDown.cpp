/*
 * Keeps a number between a minimum and a maximum, changed by setValue or by holding the Add and
 * Dec buttons. Touches, repeats and new limits all pass through setValue, which clamps, asks the
 * listener and redraws. Once setTimeValue has been called, the label can show the clock hour
 * reached after that many hours instead of the number.
 */
#include "app/views/Common/NumUpDown.h"

#include <cmath>

#include "app/models/gameData/Current.h"
#include "engine/ui/Label.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {
// Touch phases as the buttons report them.
constexpr int kBegan = 0;
constexpr int kEnded = 2;
constexpr int kCancelled = 3;
}  // namespace

NumUpDown& NumUpDown::setValue(int n) {
    if (n <= 0) n = 1;
    if (n > maxNum_) n = maxNum_;
    if (n < minNum_) n = minNum_;
    num_ = n;
    if (cvListener_) {
        // The listener gets the clamped number; what it returns is stored as it stands, without
        // another clamp.
        if (auto replaced = cvListener_(num_)) num_ = *replaced;
    }
    showNumber(num_);
    if (auto* add = ui("Add")) add->setVisible(num_ != maxNum_);
    if (auto* dec = ui("Dec")) dec->setVisible(num_ != minNum_);
    return *this;
}

NumUpDown& NumUpDown::setMinValue(int n) {
    minNum_ = n <= 0 ? 1 : n;
    return setValue(num_);
}

NumUpDown& NumUpDown::setMaxValue(int n) {
    maxNum_ = n <= 0 ? 1 : n;
    // Clamps the present number again: lowering the maximum from 10 to 4 turns a 7 into 4.
    setValue(num_);
    // setValue has just written the plain number on the label, so the clock hour must be drawn
    // over it.
    if (time_) refreshClock();
    return *this;
}

NumUpDown& NumUpDown::setChangeValueListener(ChangeListener listener) {
    cvListener_ = std::move(listener);
    return *this;
}

void NumUpDown::setTimeValue(double hour, int value) {
    time_ = hour;
    // Wrapped onto the clock face whatever the sum: a single "- 24" would show hour 28
    // for a long span.
    double end = std::fmod(hour + value, 24.0);
    // fmod keeps the sign of the sum: hour 3 and value -5 give -2, shown as 22.
    if (end < 0) end += 24;
    showNumber(static_cast<int>(std::floor(end)));
}

void NumUpDown::refreshClock() {
    setTimeValue(std::floor(mdl::current().time.hour), num_);
}

void NumUpDown::showNumber(int n) {
    if (auto* label = ui<engine::ui::Label>("Num")) label->setString(std::to_string(n));
}

bool NumUpDown::step(int by) {
    const int before = num_;
    setValue(num_ + by);
    if (time_) refreshClock();
    // False at a limit, or when the listener puts the old number back; a held button then repeats
    // without a sound.
    return num_ != before;
}

void NumUpDown::onAdd(engine::Node*, std::optional<int> phase, const std::string*) {
    onTouch(add_, +1, phase, "onAdd");
}

void NumUpDown::onDec(engine::Node*, std::optional<int> phase, const std::string*) {
    onTouch(dec_, -1, phase, "onDec");
}

void NumUpDown::onTouch(Hold& hold, int by, std::optional<int> phase, const char* callback) {
    if (!phase) return;
    if (*phase == kEnded || *phase == kCancelled) {
        stopHold(hold);
        return;
    }
    if (*phase != kBegan) return;  // the framework sounded the touch already
    // Drops a timer left from an earlier touch, so one button never steps on two timers.
    stopHold(hold);
    step(by);
    hold.held = 0;
    hold.next = kFirstRepeat;
    // Counting frame time keeps the steps on their 0.1 s grid whatever the frame rate.
    hold.timer = scheduleUpdate([this, &hold, by, name = std::string(callback)](float dt) {
        hold.held += dt;
        // A long frame catches up with several steps. The small tolerance keeps rounding from
        // delaying a step by a frame, and testing the timer each turn ends the loop if a step
        // stops the hold.
        while (hold.timer && hold.held + 1e-9 >= hold.next) {
            hold.next += kRepeatEvery;
            if (step(by)) getApp().playClickSound(getName(), name);
        }
    });
}

void NumUpDown::stopHold(Hold& hold) {
    if (hold.timer) unschedule(*hold.timer);
    hold.timer.reset();
}

}  // namespace views
