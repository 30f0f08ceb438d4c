#pragma once
// What the gathering and scavenging dialogs share: a fresh tray of found goods (the register
// box, emptied when the dialog is made) shown in the embedded loot strip, the bag panel open
// beside it, an action row of the dialog's own button and the Get button (dimmed, and saying
// why, while the tray is empty), and a close that asks before goods left in the tray are lost.
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_1` (body), plate `FileNode_1`
// (`Text_13`, `btnClose` -> "onClose"), `ItemList` (Common.ItemGetList), `btnList`
// (Common.ListButton). Ranges 'show' and 'close'. Events: `onItemChange`, `onPlayerData`, `onLanguage`.

#include <functional>
#include <string>

#include "app/util/lang.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class TrayDialog : public mvc::ViewBase {
public:
    static void describe(mvc::Methods<TrayDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onGet), WH_CALLBACK(onClose));
    }

    // What an accepted action calls (it does the gathering or scavenging); returns the dialog.
    TrayDialog& setOKListener(std::function<void()> listener);

protected:
    void onCreate() override;
    void onEnterView() override;

    // The dialog's own action: tests, toasts or calls the listener.
    virtual void onOK() = 0;
    // Get: every stack that fits goes into the bag; a toast when some stay.
    virtual void onGet();
    // Every text, then the changing parts.
    virtual void languagePass() = 0;
    // The parts that follow the boxes and the states, and the button row.
    virtual void refreshParts() = 0;
    // Queues the action's button, dimmed when it cannot act now (a tap still says why), and the
    // Get button, bright while goods wait, and rebuilds the row.
    void refreshButtons(const lang::Text& actionTitle, bool canAct);
    // Calls the listener of an accepted action.
    void accept();

private:
    // Asks before goods left in the tray are lost; otherwise hides the bag panel and closes.
    bool onClose();
    void onItemChange() { refreshParts(); }
    void onPlayerData() { refreshParts(); }
    void onLanguage() { languagePass(); }

    std::function<void()> okListener_;
};

// Whether the register box, the tray of found goods, holds anything.
bool trayHoldsGoods();

}  // namespace views
