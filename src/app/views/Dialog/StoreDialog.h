#pragma once
// The saves' trouble, told on the cover before any game starts. Two cases:
//  - the store cannot be had (mdl::storeProblem): what is wrong with which file or
//    folder and what to do, with Retry (opens the store again; the dialog leaves
//    when it opens) and Quit;
//  - the stored game cannot be continued (mdl::lastLoadFailure): why, with Keep it
//    and quit, and New game, which first asks "newgame_lost_desc".
// Neither has a close button: a new game is never offered behind it.
//
// Layout nodes: `ly` (touch shield), `BG_0` (backdrop), `Panel_1` with the plate's
// `btnClose` (hidden), `Title`, `Desc`, `Detail` (the file or folder concerned),
// `btnRetry` ("onRetry"), `btnNewGame` ("onNewGame"), `btnQuit` ("onQuit").

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class StoreDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<StoreDialog> RESOURCE_FILENAME{"Dialog.StoreDialog"};
    static void describe(mvc::Methods<StoreDialog> m) {
        m.add(WH_CALLBACK(onRetry), WH_CALLBACK(onNewGame), WH_CALLBACK(onQuit));
    }

protected:
    // Hides the plate's close button and listens to `onLanguage`.
    void onCreate() override;
    // Shows the case the models hold now.
    void onEnterView() override;

private:
    // Opens the store again: the dialog leaves when it opened, else shows what is wrong now and
    // a toast says it is still so.
    void onRetry();
    // Asks "newgame_lost_desc"; 1 closes the dialog and starts a new game.
    void onNewGame();
    // Ends the program; the store and the stored game stay as they are.
    void onQuit();
    void onLanguage() { fillTexts(); }

    // The title, message, detail and buttons of the case the models hold.
    void fillTexts();
};

}  // namespace views
