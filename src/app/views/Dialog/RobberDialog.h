#pragma once
// The thief, with two faces: the forced fight (only Fight, which starts the fight
// against the thief waiting at home) and the report of goods stolen while the
// player was away (read-only over the register box; Accept, after which they are
// gone). The bag panel shows beside it; there is no close control. Every way out
// asks the rules to send the thief away; Fight has them empty the register box
// at once, so the thief's loot, put there after the fight, is never swept away
// by this dialog's leaving.
//
// Layout nodes: `ly`, `BG`, `Panel_1` (body), plate `FileNode_1` (`Text_13`,
// `btnClose`, hidden), `layFight` with `Desc1` and `btnFight` ("onFight"),
// `layRobber` with `Desc2`, `ItemList` (Common.ItemGetList) and `btnOK` ("onOK").
// Ranges "show" and "close". Events: `onLanguage`.

#include "app/controllers/screens/DeathScreens.h"
#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RobberDialog : public mvc::ViewBase, public ctr::screens::RobberScreen {
public:
    static constexpr mvc::Resource<RobberDialog> RESOURCE_FILENAME{"Dialog.RobberDialog"};
    static void describe(mvc::Methods<RobberDialog> m) { m.add(WH_CALLBACK(onFight), WH_CALLBACK(onOK)); }

    ctr::screens::RobberScreen& setFight(bool fight) override;
    // Fight: the thief goes, the dialog closes and the fight against him starts.
    void onFight();
    // Accept: the report closes with the bag panel; the stolen goods are gone.
    void onOK();

protected:
    void onEnterView() override;
    void onCreate() override { addEvent(event::onLanguage, &RobberDialog::onLanguage); }

private:
    void onLanguage() { texts(); }
    void texts();
    // Starts the close fade, once; false when already leaving.
    bool leave();

    bool leaving_ = false;
};

}  // namespace views
