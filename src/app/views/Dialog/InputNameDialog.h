#pragma once
// The name entry of a new hero: a field that starts with a random name, a button
// that draws another, and OK, which hands an accepted name to the player
// controller (that opens the profession choice). It cannot be left otherwise.
// The field holds at most 16 characters and 24 bytes while typing, the limits the
// test applies, so a name that fits the field is never refused as too long.
//
// Layout nodes: `Panel_10` (the board that rises with the keyboard), `newuser`,
// `Text_1`, `input` (texts), `txtName` (field), `btnOK`, `btnRandom`.
// Callbacks: onOK, onRandom, onInput (txtName). Ranges: show, close, onFocus, loseFocus.

#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class InputNameDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<InputNameDialog> RESOURCE_FILENAME{"Dialog.InputNameDialog"};
    static void describe(mvc::Methods<InputNameDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onRandom), WH_CALLBACK(onInput));
    }

    // Puts a new random name of the current language into the field.
    void randomName();

protected:
    // Sets the field's limit and draws the first name.
    void onCreate() override;
    // Sets the texts in the current language.
    void onEnterView() override;

private:
    // Tests the name; an accepted one closes the dialog and goes to the player controller.
    void onOK();
    // Draws another name.
    void onRandom() { randomName(); }
    // The field's events: the board rises with the focus; typed text is held to the limits.
    void onInput(engine::Node* sender, std::optional<int> kind, const std::string*);

    bool accepted_ = false;  // a name went out: later taps on OK do nothing
};

}  // namespace views
