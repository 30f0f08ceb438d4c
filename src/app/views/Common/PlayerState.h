#pragma once

#include <string>

#include "engine/events/EventDispatcher.h"
#include "packages/mvc/ViewBase.h"

namespace views {

// The head-up cell of one player state: its number under its icon, red and
// shaking while it is low, green or red pulses on rises and falls; the body
// temperature is shown in degrees and coloured by comfort. A tap opens the
// state's information dialog in the status layer.
// Layout nodes: Panel (tap area, "onClick"), Panel_1 (animated group), Sprite_3
// (warning backing), value, name (hidden caption), icon. Ranges "up", "down", "warning".
// The state key is the first user-data entry the embedding layout gives the view.
class PlayerState : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<PlayerState> RESOURCE_FILENAME{"Common.PlayerState"};
    static void describe(mvc::Methods<PlayerState> m) { m.add(WH_CALLBACK(onClick)); }

    // Below this amount a state (not the temperature) warns.
    static constexpr double kLowAmount = 30;

    // The state key shown (empty before the gauge entered the scene).
    const std::string& key() const { return key_; }

private:
    // Listens to `onPlayerData` and `onLanguage` for the gauge's life.
    void onCreate() override;
    // Takes the state key from the user data on the first entry, then captions and redraws.
    void onEnterView() override;
    // Opens the temperature band list, or the state dialog set to the key.
    void onClick();
    // Redraws when the state's amount changed, pulsing "up" or "down" unless it is low.
    void onPlayerData();
    // Captions and redraws in the new language.
    void onLanguage();

    // Captions the state in the current language and redraws.
    void showLanguage();
    // The state's amount in the running game (0 when the save has no such state).
    double amount() const;
    // Shows the icon and the number in its colour; starts the warning when low.
    void redraw();
    // Degrees over the language's base, coloured by comfort.
    void showTemperature(double amount);
    // The level up to its maximum; red with the warning loop below kLowAmount.
    void showLevel(double amount);

    std::string key_;       // the state shown
    double lastValue_ = 0;  // the raw amount at the last redraw
    bool entered_ = false;  // the key is taken on the first entry only
};

}  // namespace views
