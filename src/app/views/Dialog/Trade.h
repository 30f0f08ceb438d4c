#pragma once
// Barter with a trader: the player offers goods from the bag one unit a tap
// into the register box (shown in the embedded strip); Deal asks the barter
// rules (`ctr::player::barter`) to turn the offer into whole units of the
// trader's good, at most his stock, and keeps the stock they report. The
// change of a deal stays on offer. Goods still on offer go back to the bag when the
// dialog closes; what does not fit is left behind only after the player says
// so (`dropitem_desc`), and on a close from outside it goes to the storage bin.
//
// Layout nodes: `BG`, `Panel_1` (body), plate `FileNode_1` (`Text_13`,
// `btnClose` -> "onClose"), `txtInfo` (rich text), `ItemGet` (Common.ItemGetList),
// `Button_1` ("onTradeDone"), `btnGet` (hidden, "onTradeGetAll").
// Events: `onItemChange`, `onLanguage`.

#include <functional>
#include <string>

#include "app/controllers/screens/BarterScreen.h"
#include "packages/mvc/ViewBase.h"

namespace staticData {
struct TradeRow;
}

namespace views {

class Trade : public mvc::ViewBase, public ctr::screens::BarterScreen {
public:
    static constexpr mvc::Resource<Trade> RESOURCE_FILENAME{"Dialog.Trade"};
    static void describe(mvc::Methods<Trade> m) {
        m.add(WH_CALLBACK(onTradeDone), WH_CALLBACK(onClose), WH_CALLBACK(onTradeGetAll));
    }

    // Binds the dialog to a TRADE row and draws it; the stock is the day's offer, else the row's.
    ctr::screens::BarterScreen& setKey(const std::string& tradeKey) override;
    // Deal: buys what the offer is worth, up to the stock and the room in the bag.
    void onTradeDone();
    // Units the trader still gives (whole units are sold).
    double stock() const { return stock_; }
    // Units the current offer buys now: whole, capped by the stock.
    int unitsOffered() const;

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    bool onClose();
    void onTradeGetAll();
    void onItemChange() { refresh(); }
    void onLanguage();
    void refresh();
    void setTitles();
    // Returns the offer to the bag and leaves; asks first when some of it does not fit.
    void leaveReturningOffer();
    // Opens the confirmation with a UI key; `onYes` runs on OK while the dialog lives.
    void ask(const char* key, std::function<void()> onYes);
    // Leaves: bag panel closed and the close animation started, once.
    void leave();

    std::string key_;
    const staticData::TradeRow* row_ = nullptr;
    double stock_ = 0;
    bool leaving_ = false;
};

}  // namespace views
