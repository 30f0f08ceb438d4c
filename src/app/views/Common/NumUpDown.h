#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace engine {
class Node;
}

namespace views {

// The quantity picker: a whole number between a minimum and a maximum, stepped
// by a decrease and an increase button that repeat while held. In clock mode it
// shows the hour at which the chosen number of hours ends.
// Layout nodes: Num (the number), Add and Dec (buttons reporting touch phases to
// "onAdd" and "onDec").
class NumUpDown : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<NumUpDown> RESOURCE_FILENAME{"Common.NumUpDown"};
    static void describe(mvc::Methods<NumUpDown> m) { m.add(WH_CALLBACK(onAdd), WH_CALLBACK(onDec)); }

    // Sees every new value; a number it returns is shown instead, unclamped.
    using ChangeListener = std::function<std::optional<int>(int value)>;

    // A held button steps this long after the touch began, then every kRepeatEvery.
    static constexpr double kFirstRepeat = 0.4;
    static constexpr double kRepeatEvery = 0.1;

    // Clamps (0 or less is 1, then to the maximum, then to the minimum), shows and
    // tells the listener; shows each button only while it can still move the value.
    NumUpDown& setValue(int n);
    // The current value.
    int getValue() const { return num_; }
    // A new minimum (0 or less is 1); the value is set again.
    NumUpDown& setMinValue(int n);
    // A new maximum (0 or less is 1); the value is set again, and the clock refreshed in clock mode.
    NumUpDown& setMaxValue(int n);
    // Replaces the change listener; it is not called now.
    NumUpDown& setChangeValueListener(ChangeListener listener);
    // Enters clock mode from the hour and shows the hour the value's hours end at
    // (within 0..23); the value is unchanged.
    void setTimeValue(double hour, int value);

private:
    // One button's hold: the frame timer and the time since the touch began.
    struct Hold {
        std::optional<uint64_t> timer;  // the frame update while held
        double held = 0;                // seconds since the touch began
        double next = 0;                // when the next repeated step is due
    };

    // The buttons' touch phases: +1 and -1 steps.
    void onAdd(engine::Node* sender, std::optional<int> phase, const std::string* data);
    void onDec(engine::Node* sender, std::optional<int> phase, const std::string* data);
    // Began: one step and the repetition; ended or cancelled: the repetition stops.
    void onTouch(Hold& hold, int step, std::optional<int> phase, const char* callback);
    // setValue(value + step) and, in clock mode, a clock refresh; whether the value changed.
    bool step(int by);
    // Ends the button's repetition, if any.
    void stopHold(Hold& hold);
    // Shows the end hour of the current value from the current game hour.
    void refreshClock();
    // Writes a number on the Num label.
    void showNumber(int n);

    int num_ = 1;
    int minNum_ = 1;
    int maxNum_ = 10;
    ChangeListener cvListener_;
    std::optional<double> time_;  // the start hour; set once clock mode began
    Hold add_, dec_;
};

}  // namespace views
