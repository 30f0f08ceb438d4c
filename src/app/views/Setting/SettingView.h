#pragma once
// The settings dialog: the sound switch and the ways on to the ranking, the
// language picker (over the cover), back to the cover (over the main screen) and,
// in debug mode, the developer panel. The ranking opens in the dialog's own top
// layer, so closing it returns to the open settings.
//
// Layout nodes: `BG` (takes stray taps), `setting` with `Text_13`, `Panel_1` with
// `Text_1`, `CheckBox_1` ("onSetSound"), `Button_2` ("onRank"), `LanguageButton`
// ("onLanguageBtn"), `btnCover` ("onCover"), `ShareButton` ("onShare"), `btnDebug`
// ("onDebug"), `btnClose` ("onClose"); `DialogTop` (the dialog's own layer).

#include <memory>
#include <optional>
#include <string>

#include "app/controllers/screens/DialogList.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class SettingView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<SettingView> RESOURCE_FILENAME{"Setting.SettingView"};
    static void describe(mvc::Methods<SettingView> m) {
        m.add(WH_CALLBACK(onSetSound), WH_CALLBACK(onRank), WH_CALLBACK(onLanguageBtn), WH_CALLBACK(onCover),
              WH_CALLBACK(onShare), WH_CALLBACK(onDebug), WH_CALLBACK(onClose));
    }

    // Opens a screen in the dialog's own top layer, remembered under its name.
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name);
    // Closes the screen the dialog remembers under the name; nothing when none.
    void closeDialog(const std::string& name) { dialogs_.close(name); }
    // The screen the dialog remembers under the name, or null.
    mvc::View* findDialog(const std::string& name) const { return dialogs_.find(name); }

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;
    // Texts, the stored sound switch and the controls the current scene offers.
    void onEnterView() override;

private:
    // The check box's new state (0 selected = sound on) goes to the settings save.
    void onSetSound(engine::Node*, std::optional<int> kind, const std::string*);
    // The ranking, above the dialog.
    void onRank();
    // The language picker in the scene's top layer; the dialog then leaves.
    void onLanguageBtn();
    // Asks "cover_desc"; OK leaves the game for the cover without saving.
    void onCover();
    // Unreachable in this build (the button stays hidden), kept wired for the layout.
    void onShare();
    // Leaves through the scene's registry and opens the developer panel there.
    void onDebug();
    // The close button: the dialog leaves at once (it has no close animation).
    void onClose() {}
    void onLanguage() { fillTexts(); }

    // The six texts in the current language.
    void fillTexts();

    ctr::screens::DialogList dialogs_;
};

}  // namespace views
