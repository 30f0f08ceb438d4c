#pragma once
// The level-up confirmation of an upgrade chain (storage bin, bed, well): the
// next level's name, description, cost and hours, or the last level marked
// "Max" with OK disabled. OK, when the cost can be paid, calls the opener's
// listener (which does the upgrade) and closes; the close button calls nothing.
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_7` (body), the plate
// `FileNode_1` with `Text_13` and `btnClose` ("onClose"), `Desc`, `Text_2_0`,
// `Require` (RichText), `Text_2_0_0`, `Time`, `btnOK` ("onOK").
// Ranges 'show' and 'close'. Events: `onBuildData`, `onLanguage`.

#include <functional>
#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class UpdateDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<UpdateDialog> RESOURCE_FILENAME{"Dialog.UpdateDialog"};
    // The screen name openers pass to showDialog.
    static constexpr const char* kScreen = "Dialog.UpdateDialog";
    static void describe(mvc::Methods<UpdateDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // Shows the next level of the upgrade chain (a BUILDING_UPDATE name).
    UpdateDialog& setKey(const std::string& chain);
    // What a confirmed OK calls, once, before the dialog closes.
    UpdateDialog& setOKListener(std::function<void()> listener);

protected:
    void onEnterView() override;
    void onCreate() override;

private:
    // OK: the listener and closing when the next level can be paid, else toasts `notenough`.
    void onOK();
    // The close button: nothing of its own; the view base then fades the dialog out.
    void onClose() {}
    // Boxes or levels changed (the bag panel stays usable beside the dialog).
    void onBuildData() { refresh(); }
    // The language changed.
    void onLanguage() { languagePass(); }
    // Headers and the button's title, then refresh.
    void languagePass();
    // Reads the chain's levels and the cost lines; nothing before setKey or for a name that is no chain.
    void refresh();

    std::optional<std::string> key_;
    // The opener's upgrade, called on a confirmed OK.
    std::function<void()> okListener_;
    // Set by a confirmed OK: the dialog is fading out and must not confirm (and pay) twice.
    bool confirmed_ = false;
};

}  // namespace views
