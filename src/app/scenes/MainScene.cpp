#include "app/scenes/MainScene.h"

#include <cmath>

#include "app/controllers/guide/Guide.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Developer.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/BagPanel.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/scenes/BackKeyRule.h"
#include "app/util/EventIds.h"
#include "app/views/Common/Remind.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/Errors.h"

namespace scenes {

namespace scr = ctr::screens;

namespace {

// The developer panel: showing it keeps the requirement keys noted so far.
constexpr const char* kDebugView = "Debug.DebugView";

// The main views the rules enter; the Return button stays hidden over them.
bool isMainView(const std::string& name) {
    return name == ctr::player::kHomeView || name == ctr::player::kPlaceMap ||
           name == ctr::player::kDungeonView;
}

}  // namespace

void MainScene::onCreate() {
    addEvent(event::onPlayerData, &MainScene::onPlayerData);
    addEvent(event::onEnterView, &MainScene::onEnterView);
    addEvent(event::onEnableGoBack, &MainScene::onEnableGoBack);
    addEvent(event::onBagHide, &MainScene::onBagHide);
    addEvent(event::onConsoleShow, &MainScene::onConsoleShow);
    addEvent(event::clearMessage, &MainScene::clearMessage);
    addEvent(event::onKeyBack, &MainScene::onKeyBack);
    log_.bind(ui<engine::ui::ListView>("ListMessage"), ui<customNodes::RichText>("Message"));
}

void MainScene::onEnterView() {
    // The rules put home into Main through `onEnterView` before anything else is shown.
    ctr::player::enterView(ctr::player::kHomeView);
    refreshStatus();
    showCaptions();
    log_.setUp();
    if (auto* badge = ui<views::Remind>("infoAchievement")) badge->bind("achievement");
}

std::shared_ptr<mvc::View> MainScene::open(const char* layer, const std::string& name) {
    engine::Node* target = ui(layer);
    if (!target) throw mvc::ViewError(std::string("MainScene: the layout lacks the layer ") + layer);
    // Created first: a screen that cannot be made leaves the registry and the layers as they were.
    std::shared_ptr<mvc::View> view = getApp().createView(name);
    dialogs_.remember(name, view);
    target->addChild(view->nodePtr());
    return view;
}

std::shared_ptr<mvc::View> MainScene::showDialog(const std::string& name) {
    auto view = open("DialogBottom", name);
    ctr::guide::onShowDialog(name, *view);
    return view;
}

std::shared_ptr<mvc::View> MainScene::showTopDialog(const std::string& name) {
    auto view = open("DialogTop", name);
    ctr::guide::onShowDialog(name, *view);
    return view;
}

std::shared_ptr<mvc::View> MainScene::showBottom(const std::string& name) {
    auto view = open("Bottom", name);
    ctr::guide::onShowDialog(name, *view);
    return view;
}

std::shared_ptr<mvc::View> MainScene::showStatueDialog(const std::string& name) {
    return open("DialogStatue", name);
}

void MainScene::showChargeDialog(double seconds) {
    engine::Node* layer = ui("DialogCharge");
    if (!layer) throw mvc::ViewError("MainScene: the layout lacks the layer DialogCharge");
    std::shared_ptr<mvc::View> view = getApp().createView(scr::kChargeDialog);
    if (seconds > 0 && std::isfinite(seconds)) {
        if (auto* overlay = scr::screenAs<scr::BusyScreen>(view)) overlay->setDelay(seconds);
    }
    dialogs_.remember(scr::kChargeDialog, view);
    layer->addChild(view->nodePtr());
}

void MainScene::closeDialog(const std::string& name) {
    dialogs_.close(name);
}

void MainScene::closeAllDialog() {
    dialogs_.closeAll();
}

mvc::View* MainScene::findDialog(const std::string& name) const {
    return dialogs_.find(name);
}

void MainScene::onBagHide() {
    closeDialog(scr::kBagView);
}

void MainScene::onBagShowNow(bool noMask) {
    mvc::View* bag = findDialog(scr::kBagView);
    if (!bag) bag = showBottom(scr::kBagView).get();
    if (auto* panel = dynamic_cast<scr::BagPanel*>(bag)) panel->showMask(!noMask);
}

void MainScene::onBack() {
    ctr::player::goBack();
}

void MainScene::onEnterView(const std::string& name) {
    engine::Node* main = ui("Main");
    if (!main) {
        engine::log::error("MainScene: the layout lacks Main; no main view shown");
        return;
    }
    // Made before the old view goes, so a screen that cannot be made leaves the old one up.
    std::shared_ptr<mvc::View> view = name.empty() ? nullptr : getApp().createView(name);
    main->removeAllChildren();
    if (name != kDebugView) ctr::player::clearDebugRequire();
    if (view) {
        main->addChild(view->nodePtr());
        ctr::guide::onEnterView(name, *view);
    }
    if (auto* back = ui("ImgReturn")) back->setVisible(!isMainView(name));
}

void MainScene::onEnableGoBack(bool enable) {
    if (auto* button = ui<engine::ui::Button>("Return")) {
        button->setEnabled(enable);
        button->setBright(enable);
    }
}

void MainScene::onKeyBack() {
    if (mvc::View* question = findDialog(scr::kContinueDialog)) {
        // A question that offers no close button must be answered: taking it away would
        // drop what its flow does next (the ending after "net_desc", for one).
        if (mustAnswer(*question)) return;
        // Any other goes unanswered: its listener, and a flow waiting on it, end with the
        // dialog once its close animation has run.
        closeDialog(scr::kContinueDialog);
        return;
    }
    auto* ask = scr::screenAs<scr::ConfirmScreen>(showTopDialog(scr::kContinueDialog));
    if (!ask) return;
    // Away from home, or while saves fail, the question says what quitting loses.
    ask->setKey(ctr::init::quitQuestion()).setOKListener([](int answer) {
        if (answer == 1) engine::director().requestExit();
    });
}

void MainScene::onConsoleShow(const event::Line& line) {
    if (const auto* text = std::get_if<std::string>(&line)) {
        showConsole(*text);
    } else {
        pushMessage(std::get<lang::LangText>(line));
    }
}

}  // namespace scenes
