#pragma once
// The cover, where every run starts: Start continues the stored game or begins a
// new one, New Game asks before it replaces a save, and the ranking, settings
// and (when the updater found a version) the update open from here; the back
// key asks whether to quit. Saves that cannot be kept open the saves' trouble
// screen over it at once. It also carries the account portal's login panel.
//
// Layout nodes: `BG` ("onClick"), `title`, `lyButtons` with `btnContinue`,
// `btnNewGame`, `btnRank`, `btnUpdate`, `btnMoreGame`, `spRedPoint`; `lyLogin`
// with `btnFacebook`, `btnEmail`; `Setting`; `Version`, `txtTitle1`, `txtTitle2`,
// `Loading` with `LoadText`; `DialogTop`, `lyMoreGame`, `lyTop` with `DialogCharge`;
// `Text_notice1`-`4` and `Text_reg1`-`6` (the health advice and the licence lines).

#include "app/controllers/screens/Portal.h"
#include "app/scenes/TopDialogScene.h"
#include "packages/mvc/Methods.h"

namespace scenes {

class CoverScene : public TopDialogScene, public ctr::screens::BusyHost {
public:
    static constexpr mvc::Resource<CoverScene> RESOURCE_FILENAME{"CoverScene"};
    static void describe(mvc::Methods<CoverScene> m) {
        m.add(WH_CALLBACK(onClick), WH_CALLBACK(onContinue), WH_CALLBACK(onNewGame), WH_CALLBACK(onRank),
              WH_CALLBACK(onGameUpdate), WH_CALLBACK(onMoreGame), WH_CALLBACK(onFacebookLaunch),
              WH_CALLBACK(onEmailLaunch), WH_CALLBACK(onSetting));
    }

    // The busy overlay in `DialogCharge`, above every dialog; it closes itself after the seconds.
    void showChargeDialog(double seconds) override;
    // Whether a portal sign-in (or Start) was handled: the login panel no longer shows.
    bool isLogin() const { return isLogin_; }

protected:
    // Starts a run (settings save, run-time state, texts) and subscribes to the cover's events.
    void onCreate() override;
    // Bridges, title, update button, the buttons a save brings, music; the login panel hidden.
    void onEnterView() override;
    // Stops the cover music.
    void onExitView() override;

private:
    // The background takes stray taps and does nothing with them.
    void onClick() {}
    // Start: dispatches `onLoginSuccess`, which the start rule answers.
    void onContinue();
    // New Game: reports the login to the business-intelligence bridge when there is one, then
    // asks "newgame_desc" over a save, else starts at once.
    void onNewGame();
    // The ranking and the settings, opened bare.
    void onRank();
    void onSetting();
    // Asks "update_desc"; OK enters the resource update screen.
    void onGameUpdate();
    // The helper bridge's more-games page in `lyMoreGame`, the press remembered and the red dot
    // hidden; the offline toast when the page cannot open.
    void onMoreGame();
    // The social bridge's sign-in; without one a toast says there is none.
    void onFacebookLaunch();
    // Hides the login panel and opens the portal's login dialog.
    void onEmailLaunch();

    // The updater's status text and version, both kept hidden.
    void onUpdatorInfo(const std::string& status);
    // A percentage for the hidden bar.
    void onUpdatePrecent(double percent);
    void onLanguage() {
        loadTitle();
        showRegulation();
    }
    void onSound() { playMusic(); }
    void onUpdatorEvent() { updateRule(); }
    // The login dialog closed: the login panel shows unless signed in.
    void onLogin();
    void onLoginSuccess() { startRule(); }
    void onEmail() { onEmailLaunch(); }
    // The login dialog's Register: the registration dialog opens.
    void onRegister();
    void onRegisterSuccess() { startRule(); }
    // Takes a registered question away unanswered, else asks whether to quit.
    void onKeyBack();
    // The more-games badge: shown until the page was opened, and again two days later.
    void onRefreshMoreGame();

    // The store was opened again: the buttons a save brings follow what it holds.
    void onStoreChange() { showSaveButtons(); }

    // New Game and the ranking show only over a stored game.
    void showSaveButtons();
    // The title picture of the current language.
    void loadTitle();
    // The health advice and the licence lines in the current language (UI list `regulation_table`).
    void showRegulation();
    // The cover music, looping (silent while sound is off).
    void playMusic();
    // Shows the Update button only while the updater's last report found a new version.
    void updateRule();
    // Continues the stored game, or starts a new one, without asking.
    void startRule();
    // Opens the confirm of the key; its answer 1 runs onYes.
    void ask(const char* key, std::function<void()> onYes);

    bool isLogin_ = false;  // a sign-in or Start was handled
};

}  // namespace scenes
