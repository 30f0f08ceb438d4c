#pragma once
// The loot over the register box: the player takes stacks into the bag (one by a
// tap on its cell, all that fit with Get) or gives bag stacks to the pile, and
// leaves; leaving with goods still there is asked first (`dropitem_desc`), and
// what stays is lost. Leaving closes the bag panel, tells a waiting opener (once,
// however the dialog goes) and, at home, requests a save. Taps that come while
// it is already leaving do nothing.
//
// Layout nodes: `ly`, `BG` (take touches), `Panel_1` (body), plate `FileNode_1`
// (`Text_13`, `btnClose` -> "onClose"), `ItemList` (Common.ItemGetList),
// `btnGet` ("onGet"), `Desc` (hidden). Ranges "show" and "close".
// Events: `onCheckGive`, `onLanguage`.

#include <functional>
#include <optional>

#include "app/controllers/screens/LootScreen.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class VictoryDialog : public mvc::ViewBase, public ctr::screens::LootScreen {
public:
    static constexpr mvc::Resource<VictoryDialog> RESOURCE_FILENAME{"Dialog.VictoryDialog"};
    static void describe(mvc::Methods<VictoryDialog> m) { m.add(WH_CALLBACK(onGet), WH_CALLBACK(onClose)); }

    ctr::screens::LootScreen& setTitle(const lang::LangText& title) override;
    ctr::screens::LootScreen& setListener(std::function<void()> listener) override;
    // Get: everything that fits into the bag; leaves at once when nothing is left.
    void onGet();
    // The close button: leaves, asking first while goods wait.
    bool onClose();
    // Whether the dialog is on its way out.
    bool leaving() const { return leaving_; }

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    void onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer);
    void onLanguage() { texts(); }
    void texts();
    // The leaving steps, once: bag panel closed, the opener told, the save at home.
    void leave();
    // Tells the opener, once.
    void tellOpener();

    std::optional<lang::LangText> title_;
    std::function<void()> listener_;
    bool leaving_ = false;
};

}  // namespace views
