#pragma once
// The restart question on its own plate: OK starts a new game at once, Cancel and
// the close button only close it. No screen of the game opens it today (the
// cover and the death screen ask through the confirm dialog); it is kept
// registered for screens that want the question without a listener.
//
// Layout nodes: `BG`, `Panel_1`, `Desc`, `btnClose`, `btnCancel` ("onClose"),
// `btnOK` ("onOK"). Ranges: show, close.

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class NewGameDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<NewGameDialog> RESOURCE_FILENAME{"Dialog.NewGameDialog"};
    static void describe(mvc::Methods<NewGameDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;
    // Sets the question and the captions.
    void onEnterView() override;

private:
    // Starts a new game, once.
    void onOK();
    // Closes through the scene's registry when it holds this dialog (true), else by the view base;
    // once only, so a second tap during the fade-out does not replay it.
    bool onClose();
    // Sets the texts again in the new language.
    void onLanguage();
    void setTexts();

    bool answered_ = false;  // OK or close was tapped
};

}  // namespace views
