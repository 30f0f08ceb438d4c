/*
 * Wires the settings controls to the save, the player rules and the two places where screens open.
 * On entry it fills the texts and picks the visible buttons from the scene's name and the debug
 * flag. The ranking goes into the dialog's own layer through showTopDialog; the other screens go
 * through the scene's host, and without a host those taps do nothing. Handlers that close the
 * dialog hold its node for the length of the call.
 */
#include "app/views/Setting/SettingView.h"

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/CheckBox.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/Errors.h"

namespace views {

namespace {

constexpr const char* kSelf = "Setting.SettingView";

// With no scene this is false, so btnCover shows and LanguageButton stays hidden.
bool overCover() {
    const auto* scene = util::getScene();
    return scene && scene->getName() == "CoverScene";
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

void SettingView::onCreate() {
    addEvent(event::onLanguage, &SettingView::onLanguage);
}

void SettingView::onEnterView() {
    fillTexts();
    if (auto* box = dynamic_cast<engine::ui::CheckBox*>(ui("CheckBox_1")))
        box->setSelected(mdr::data().settings.sound);
    const bool cover = overCover();
    show(ui("btnCover"), !cover);
    show(ui("btnDebug"), ctr::player::isDebugMode());
    show(ui("ShareButton"), false);
    show(ui("LanguageButton"), cover);
}

void SettingView::fillTexts() {
    lang::setText(ui("Text_13"), uiText("setting"));
    lang::setText(ui("Text_1"), uiText("sound"));
    lang::setText(ui("Button_2"), uiText("rank"));
    lang::setText(ui("LanguageButton"), uiText("language"));
    lang::setText(ui("ShareButton"), uiText("share"));
    lang::setText(ui("btnCover"), uiText("cover"));
}

std::shared_ptr<mvc::View> SettingView::showTopDialog(const std::string& name) {
    engine::Node* layer = ui("DialogTop");
    // Checked before the screen is created, so a layout without the layer throws with nothing
    // created or remembered.
    if (!layer) throw mvc::ViewError(getName() + ": no layer \"DialogTop\" for " + name);
    auto view = getApp().createView(name);
    dialogs_.remember(name, view);
    layer->addChild(view->nodePtr());
    return view;
}

void SettingView::onSetSound(engine::Node*, std::optional<int> kind, const std::string*) {
    // A call without a state counts as 1, which is off; only 0 turns the sound on.
    mdr::setSound(kind.value_or(1) == 0);
}

void SettingView::onRank() {
    showTopDialog("Ranking.RankingView");
}

void SettingView::onLanguageBtn() {
    auto* host = ctr::screens::host();
    if (!host) return;
    auto keep = nodePtr();
    host->showTopDialog("Setting.Language");
    playClose();
}

void SettingView::onCover() {
    auto* host = ctr::screens::host();
    if (!host) return;
    auto* confirm =
        ctr::screens::screenAs<ctr::screens::ConfirmScreen>(host->showTopDialog("Dialog.ContinueDialog"));
    if (!confirm) return;
    // The answer comes later, when this dialog may be gone: `this` is touched only while the node
    // can be locked, but the exit to the cover runs either way.
    std::weak_ptr<engine::Node> self = node().weak_from_this();
    confirm->setKey("cover_desc").setOKListener([this, self](int answer) {
        if (answer != 1) return;
        if (auto keep = self.lock()) playClose();
        ctr::player::exitToCover();
    });
}

void SettingView::onShare() {
    ctr::player::share();
}

void SettingView::onDebug() {
    auto* host = ctr::screens::host();
    if (!host) return;
    // Holds the node past closeDialog, since the parent test below still reads it.
    auto keep = nodePtr();
    host->closeDialog(kSelf);
    // Opened by hand rather than through a scene: still leave.
    if (node().parent()) playClose();
    host->showTopDialog("Debug.DebugView");
}

}  // namespace views
