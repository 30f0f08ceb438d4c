#pragma once
// The death screen, over everything: the cause, and three ways on, each behind a
// confirmation hosted in the screen's own layer `DialogTop`: Load (home, half
// states, the bag emptied), New Game, and the full revival (full states, at home
// or right here). A share reported while it shows grants the full revival once
// per game (ctr::player::claimShareRevival). Where no share or advert exists to
// pay for the full revival (the desktop), its button is dimmed, `resurrecttext`
// says why and a tap only toasts it. It has no close control; a choice made
// while it fades out does nothing.
//
// Layout nodes: `ly`, `BG`, `Panel_10` (body), `Image_3`, `Text_1`, `death` with
// `Text_1_0` and `Reason`, `btnLoad` ("onLoad"), `btnNewGame` ("onNewGame"),
// `btnResurrect` ("onResurrect") with `Text_2`, `resurrecttext`, `Fenxiang` (hidden) with `Share`
// ("onDeathShare") and `Sharetext`, `DialogTop`. Ranges "show" and "close".
// Events: `onLanguage`, `onDeathShareSuccess`.

#include <memory>
#include <string>

#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogList.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DeathDialog : public mvc::ViewBase, public ctr::screens::DeathScreen {
public:
    static constexpr mvc::Resource<DeathDialog> RESOURCE_FILENAME{"Dialog.DeathDialog"};
    static void describe(mvc::Methods<DeathDialog> m) {
        m.add(WH_CALLBACK(onLoad), WH_CALLBACK(onNewGame), WH_CALLBACK(onResurrect),
              WH_CALLBACK(onDeathShare));
    }

    ctr::screens::DeathScreen& setReason(const std::string& reason) override;
    // Opens a screen in the screen's own layer, remembered under its name.
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name);
    // Closes the remembered dialog of the name; nothing when none.
    void closeDialog(const std::string& name) { dialogs_.close(name); }
    // The dialog of the name hosted here, or null.
    mvc::View* findDialog(const std::string& name) const { return dialogs_.find(name); }
    // Hides the share offer and moves the cause to the middle.
    void disableFenxiang();
    // The full revival's choice: home (OK) or right here (the other button); no way back.
    void doResurrect();
    void onLoad();
    void onNewGame();
    // The full revival where a service pays for it; elsewhere only a toast of why not.
    void onResurrect();

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onDeathShare();
    void onLanguage() { texts(); }
    void onDeathShareSuccess();
    void texts();
    // Asks the key in DialogTop; `yes` and `no` run on the answer while the screen is not leaving.
    void ask(const std::string& key, std::function<void()> yes, std::function<void()> no);
    // After a revival: the screen fades out (the revival closed the scene's dialogs already).
    void leave();

    ctr::screens::DialogList dialogs_;
    bool leaving_ = false;
};

}  // namespace views
