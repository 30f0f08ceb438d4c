#pragma once
// Yes/no dialogs that each ask one fixed question and report only a yes:
// OK starts the close and then calls the listener (no value); Cancel and the
// close button only close. Once closing, the view base keeps both deaf. `Dialog.TradeDialog` asks
// `trade_desc`, `Dialog.DropItemDialog` `dropitem_desc`.
//
// Layout nodes: `BG`, `Panel_1`, `Image_1`, `Desc`, `btnClose` and `btnCancel`
// ("onClose"), `btnOK` ("onOK"). Ranges "show", "close". Events: `onLanguage`.

#include <functional>

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class FixedConfirm : public mvc::ViewBase {
public:
    static void describe(mvc::Methods<FixedConfirm> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // What OK calls, once.
    FixedConfirm& setListener(std::function<void()> listener);

protected:
    // The UI key of the question.
    virtual const char* question() const = 0;
    void onCreate() override { addEvent(event::onLanguage, &FixedConfirm::onLanguage); }
    void onEnterView() override { setTexts(); }

private:
    void onOK();
    // Cancel and the close button: nothing to answer; the view base closes the dialog.
    void onClose() {}
    void onLanguage() { setTexts(); }
    void setTexts();

    std::function<void()> listener_;
};

// Asks whether to leave the barter with goods on offer.
class TradeDialog : public FixedConfirm {
public:
    static constexpr mvc::Resource<TradeDialog> RESOURCE_FILENAME{"Dialog.TradeDialog"};

protected:
    const char* question() const override { return "trade_desc"; }
};

// Asks whether to leave a loot dialog with goods left behind.
class DropItemDialog : public FixedConfirm {
public:
    static constexpr mvc::Resource<DropItemDialog> RESOURCE_FILENAME{"Dialog.DropItemDialog"};

protected:
    const char* question() const override { return "dropitem_desc"; }
};

}  // namespace views
