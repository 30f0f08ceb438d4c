#include "app/views/Dialog/TrayDialog.h"

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Items.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "app/util/util.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Home/UiText.h"

namespace views {

bool trayHoldsGoods() {
    const mdl::ItemBox* tray = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), "register");
    return tray && !tray->things.empty();
}

namespace {

// Whether Take all would move anything: a stack of the tray that the bag can take.
bool trayGoodsFit() {
    const mdl::GameSave& save = mdl::current();
    const mdl::ItemBox* tray = mdl::findBox(save, "register");
    if (!tray) return false;
    for (const mdl::ItemStack& stack : tray->things)
        if (mdl::checkAddItem(save, "bag", stack.key)) return true;
    return false;
}

}  // namespace

void TrayDialog::onCreate() {
    addEvent(event::onItemChange, &TrayDialog::onItemChange);
    addEvent(event::onPlayerData, &TrayDialog::onPlayerData);
    // A new tray: goods an earlier dialog left behind are gone.
    ctr::player::clearRegister();
}

void TrayDialog::onEnterView() {
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        doLayout();
    }
    languagePass();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
}

TrayDialog& TrayDialog::setOKListener(std::function<void()> listener) {
    okListener_ = std::move(listener);
    return *this;
}

void TrayDialog::accept() {
    if (okListener_) okListener_();
}

void TrayDialog::refreshButtons(const lang::Text& actionTitle, bool canAct) {
    auto* row = ui<ListButton>("btnList");
    if (!row) return;
    row->addButton(
        actionTitle,
        [](mvc::View& host) {
            if (auto* dialog = dynamic_cast<TrayDialog*>(&host)) dialog->onOK();
        },
        canAct, canAct ? 0 : 1);
    // Take-all stays in the row, dimmed while the tray is empty or the bag has room for none of
    // it, so the action button keeps its place between two taps; a dimmed tap still says why.
    const bool goods = trayGoodsFit();
    row->addButton(
        uiText("get"),
        [](mvc::View& host) {
            if (!trayHoldsGoods()) {
                ctr::notice::pushMessageKey("trayempty");
                return;
            }
            if (auto* dialog = dynamic_cast<TrayDialog*>(&host)) dialog->onGet();
        },
        goods, goods ? 0 : 1);
    row->refresh(*this);
}

void TrayDialog::onGet() {
    if (ctr::player::collectRegister()) ctr::notice::pushMessageKey("bagfull");
}

bool TrayDialog::onClose() {
    auto* host = ctr::screens::host();
    if (!trayHoldsGoods()) {
        if (host) host->onBagHide();
        return false;
    }
    auto* ask = host ? ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
                           host->showTopDialog(ctr::screens::kContinueDialog))
                     : nullptr;
    if (!ask) return true;
    std::weak_ptr<engine::Node> alive = nodePtr();
    ask->setKey("dropitem_desc").setOKListener([this, alive](int answer) {
        auto held = alive.lock();
        if (!held || answer != 1) return;
        if (auto* scene = ctr::screens::host()) scene->onBagHide();
        util::playClose(*this);
    });
    return true;
}

}  // namespace views
