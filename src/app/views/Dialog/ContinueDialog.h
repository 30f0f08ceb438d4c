#pragma once
// The one yes-or-no question of the game. Its key (a UI text key) chooses the
// question, the captions, whether the close button shows and how much of the
// screen is dimmed; the listener hears 1 for OK and 0 for Cancel or close, once:
// later taps, also during the fade-out, are ignored.
//
// Layout nodes: `ly` (touch shield), `BG` (partial backdrop), `BG_0` (full
// backdrop), `Panel_1` (the faded panel), the plate's `btnClose`, `Desc`,
// `btnOK`, `btnCancel`. Callbacks: onOK (btnOK), onClose (btnCancel, btnClose).

#include <functional>
#include <optional>
#include <string>

#include "app/controllers/screens/ConfirmScreen.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ContinueDialog : public mvc::ViewBase, public ctr::screens::ConfirmScreen {
public:
    static constexpr mvc::Resource<ContinueDialog> RESOURCE_FILENAME{"Dialog.ContinueDialog"};
    static void describe(mvc::Methods<ContinueDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // Stores the key and sets the close button, the backdrop and the texts it chooses.
    ContinueDialog& setKey(const std::string& uiKey) override;
    // Stores the function that hears the answer.
    ContinueDialog& setOKListener(std::function<void(int)> listener) override;
    // The key given to setKey; none before.
    const std::optional<std::string>& key() const { return key_; }

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;

private:
    // OK: answers 1.
    void onOK();
    // Cancel and the close button: answer 0. Always true: the dialog closes itself through its scene.
    bool onClose();
    // Shows the question and captions again in the new language.
    void onLanguage();

    // Answers once; a dialog already answered or fading out ignores the tap.
    void answer(int value);
    // The question and the two captions the key chooses, in the current language.
    void fillTexts();

    std::optional<std::string> key_;
    std::function<void(int)> listener_;
    bool answered_ = false;  // the one answer was given
};

}  // namespace views
