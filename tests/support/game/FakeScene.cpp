/*
 * Hosts dialogs for the rules and records what they do. The four show methods meet in one helper
 * that creates, records, remembers and attaches the view. Closing goes through the dialog list,
 * which hands the view to a delayed close. Events fill the records of views, log lines and the
 * Return button.
 */
#include "support/game/FakeScene.h"

#include "app/controllers/player/Start.h"
#include "app/controllers/player/Views.h"
#include "app/util/EventIds.h"
#include "app/util/util.h"
#include "packages/mvc/AppBase.h"

namespace game_support {

namespace {

// Closing: the dialog is forgotten at once and leaves the screen after its close animation.
void closeLater(mvc::View& view) {
    // The raw pointer alone could dangle if the view goes away during the delay, for instance with
    // its scene. It is used only while the node can still be locked.
    std::weak_ptr<engine::Node> weak = view.nodePtr();
    mvc::View* target = &view;
    util::delay(kCloseSeconds, [weak, target] {
        if (auto alive = weak.lock()) target->close();
    });
}

}  // namespace

FakeScene::FakeScene() : dialogs_(closeLater) {}

void FakeScene::onCreate() {
    listeners_.push_back(event::addNodeEvent(
        event::onEnterView, [this](engine::EventCustom&, const std::string& name) { views.push_back(name); },
        this));
    listeners_.push_back(event::addNodeEvent(
        event::onConsoleShow,
        [this](engine::EventCustom&, const event::Line& line) {
            if (const auto* text = std::get_if<std::string>(&line)) log.push_back(*text);
        },
        this));
    listeners_.push_back(event::addNodeEvent(
        event::onEnableGoBack, [this](engine::EventCustom&, const bool& flag) { goBackEnabled = flag; },
        this));
}

std::shared_ptr<mvc::View> FakeScene::show(const std::string& layer, const std::string& name) {
    auto dialog = getApp().createView(name);
    // The layer is just a label in this record, as in "top:Dialog.WaitDialog"; whatever the layer,
    // the dialog becomes a child of the scene itself.
    opened.push_back(layer + ":" + name);
    dialogs_.remember(name, dialog);
    addChild(dialog->nodePtr());
    return dialog;
}

std::shared_ptr<mvc::View> FakeScene::showDialog(const std::string& name) {
    return show("lower", name);
}
std::shared_ptr<mvc::View> FakeScene::showTopDialog(const std::string& name) {
    return show("top", name);
}
std::shared_ptr<mvc::View> FakeScene::showBottom(const std::string& name) {
    return show("bottom", name);
}
std::shared_ptr<mvc::View> FakeScene::showStatueDialog(const std::string& name) {
    return show("status", name);
}

void FakeScene::closeDialog(const std::string& name) {
    dialogs_.close(name);
}

void FakeScene::closeAllDialog() {
    dialogs_.closeAll();
}

mvc::View* FakeScene::findDialog(const std::string& name) const {
    return dialogs_.find(name);
}

void FakeScene::onBagHide() {
    closeDialog("Bag.BagView");
}

void FakeScene::onBagShowNow(bool noMask) {
    // Noted even when the bag is already open; in that case no second panel is shown and opened
    // gains no entry.
    bagNoMask = noMask;
    if (!findDialog("Bag.BagView")) showBottom("Bag.BagView");
}

void FakeMainScene::onEnterView() {
    ctr::player::enterView(ctr::player::kHomeView);
}

void FakeCoverScene::onCreate() {
    // The base registers its listeners first, so events that init raises are already recorded.
    FakeScene::onCreate();
    ctr::player::init();
}

}  // namespace game_support
