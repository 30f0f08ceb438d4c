/*
 * Redraws the level-up panel from the save whenever something changes: setKey, a build event and a
 * language change all end in refresh, which asks getUpdateKey for the chain's levels and fills in
 * either the next level or the finished chain. onOK does not rely on what was drawn; it looks the
 * levels up and tests the cost again before it calls the listener. Without a key a tap on OK does
 * nothing, and without a listener it can at most bring up a toast.
 */
#include "app/views/Dialog/UpdateDialog.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

constexpr engine::Color3B kTitleBright{70, 47, 14};
constexpr engine::Color3B kTitleGray{119, 119, 119};

// A level's name or description (ITEM row); the key itself when the row has no name.
std::string levelName(const std::string& level) {
    const staticData::ItemRow* item = staticData::get().item.find(level);
    return item && item->name ? lang::get(*item->name) : level;
}
// Falls back to an empty text, not to the key as levelName does, so a level without a description
// leaves the line blank.
std::string levelDesc(const std::string& level) {
    const staticData::ItemRow* item = staticData::get().item.find(level);
    return item && item->desc ? lang::get(*item->desc) : std::string();
}

}  // namespace

void UpdateDialog::onCreate() {
    addEvent(event::onBuildData, &UpdateDialog::onBuildData);
    addEvent(event::onLanguage, &UpdateDialog::onLanguage);
}

void UpdateDialog::onEnterView() {
    // The backdrop covers the layer it opens in (the lower dialog layer), and the body is centred in it.
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        doLayout();
    }
    // Ends in refresh, which returns at once while no key is set, so setKey may come before or
    // after the dialog enters.
    languagePass();
}

UpdateDialog& UpdateDialog::setKey(const std::string& chain) {
    key_ = chain;
    refresh();
    return *this;
}

UpdateDialog& UpdateDialog::setOKListener(std::function<void()> listener) {
    okListener_ = std::move(listener);
    return *this;
}

void UpdateDialog::languagePass() {
    if (auto* need = ui("Text_2_0")) lang::setText(need, uiText("need"));
    if (auto* time = ui("Text_2_0_0")) lang::setText(time, uiText("time"));
    if (auto* ok = ui("btnOK")) lang::setText(ok, uiText("lvup"));
    refresh();
}

void UpdateDialog::refresh() {
    if (!key_) return;
    mdl::GameSave& save = mdl::current();
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, *key_);
    if (!levels) return;
    auto* title = ui("Text_13");
    auto* require = ui<customNodes::RichText>("Require");
    auto* desc = ui("Desc");
    auto* time = ui("Time");
    auto* ok = ui<engine::ui::Button>("btnOK");
    // Both the next level's name and its record are needed; when either is missing the chain is
    // shown as complete.
    if (levels->next && levels->nextRecord) {
        const staticData::UpgradeLevel& next = *levels->nextRecord;
        if (title) lang::setText(title, levelName(*levels->next));
        if (require) require->setString(mdl::getRequireStrAllHome(save, next.require));
        if (desc) lang::setText(desc, levelDesc(*levels->next));
        if (ok) {
            // Dimmed while short, and bright again as soon as the cost can be paid once more.
            const bool payable = mdl::checkRequireAll(save, next.require) > 0;
            // Stays enabled even when dimmed, so that a tap still reaches onOK and gets its toast.
            // It also undoes the disabling below if the dialog is given another chain.
            ok->setEnabled(true);
            ok->setBright(payable);
            ok->setTitleColor(payable ? kTitleBright : kTitleGray);
        }
        if (time) lang::setText(time, mdl::numberText(next.timeNeed.value_or(0)));
        return;
    }
    // The chain is complete: the last level, marked the same in every language.
    if (title) lang::setText(title, levelName(levels->current) + "Max");
    if (require) require->setString("");
    if (time) lang::setText(time, "");
    if (desc) lang::setText(desc, levelDesc(levels->current));
    if (ok) {
        // Disabled, not just dimmed: with no next level there is no cost for a tap to explain.
        ok->setEnabled(false);
        ok->setBright(false);
    }
}

void UpdateDialog::onOK() {
    if (confirmed_ || !key_) return;
    mdl::GameSave& save = mdl::current();
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, *key_);
    if (!levels || !levels->next || !levels->nextRecord) return;
    // Tested against the boxes as they are at the tap, not against the brightness last drawn.
    if (mdl::checkRequireAll(save, levels->nextRecord->require) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    // Returns before confirmed_ is set, so the dialog stays usable and a later OK works once a
    // listener is there.
    if (!okListener_) return;
    // Set before the listener runs, so a second tap during the upgrade or the fade is turned away
    // by the first test.
    confirmed_ = true;
    okListener_();
    ctr::screens::DialogHost* host = ctr::screens::host();
    // Closing goes by name, so it is used only if the host's dialog of that name is this very one;
    // otherwise this dialog fades itself out and leaves the other alone.
    if (host && host->findDialog(kScreen) == this) {
        host->closeDialog(kScreen);
    } else {
        playClose();
    }
}

}  // namespace views
