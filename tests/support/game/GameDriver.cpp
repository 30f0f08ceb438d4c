#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/ModelServices.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "support/game/FakeFightScreen.h"
#include "support/game/FreshState.h"

namespace game_support {

namespace {

// The application of the tests: registered with util like the game's, without its sounds.
class TestApp : public mvc::AppBase {
public:
    // Fakes under the front root stand in front of the plain ones of registerFakes.
    explicit TestApp(mvc::ViewRegistry registry)
        : mvc::AppBase(std::move(registry),
                       {.viewsRoot = std::vector<std::string>{kFrontViews, "app.views", "app.scenes"},
                        .defaultSceneName = {}}) {
        util::setApp(this);
    }
    ~TestApp() override {
        if (util::getApp() == this) util::setApp(nullptr);
    }
};

// The screens of drivers made without their own; a function's static, so a test binary may set it
// from its own static initialisers.
std::function<void(mvc::ViewRegistry&)>& defaultScreens() {
    static std::function<void(mvc::ViewRegistry&)> screens;
    return screens;
}

// The start-up steps the rules rely on, once per process.
}  // namespace

GameDriver::GameDriver() : GameDriver(defaultScreens()) {}

void GameDriver::setDefaultScreens(std::function<void(mvc::ViewRegistry&)> addScreens) {
    defaultScreens() = std::move(addScreens);
}

GameDriver::GameDriver(const std::function<void(mvc::ViewRegistry&)>& addScreens) {
    engine::director().reset();
    engine::director().setVisibleSize({1080, 1920});
    freshGameServices(store.store());
    ctr::fight::setup();
    FakeToast::shown().clear();
    sdkManager::setup();
    sdkManager::registerBridge(ctr::screens::kAnalyticsBridge, analytics);
    sdkManager::registerBridge(ctr::screens::kAdsBridge, ads);
    sdkManager::registerBridge(ctr::screens::kHelperBridge, helper);
    ctr::screens::installNet(net);
    mvc::ViewRegistry registry;
    registerFakes(registry);
    if (addScreens) addScreens(registry);
    // A test that plays the real fight dialog registers it in the stand-in's place.
    if (!registry.find(std::string(kFrontViews) + "." + ctr::screens::kFightDialog))
        registerFightFakes(registry);
    app = std::make_unique<TestApp>(std::move(registry));
    // The game's own layout kinds, for the real views a test registers.
    customNodes::registerAll(app->customKinds());
    app->run(ctr::screens::kCoverScene);
}

GameDriver::~GameDriver() {
    // No game outlives its test: a pending save or poll must not reach the next one.
    ctr::init::exit();
    ctr::notice::reset();
    ctr::player::resetTravel();
    ctr::screens::installNet(nullptr);
    ctr::fight::install(nullptr);
    sdkManager::setup();
    engine::director().reset();
    app.reset();
    mdl::installStore(nullptr);
    mdl::install(nullptr);
    mdl::installServices(nullptr);
}

void GameDriver::advance(double seconds) {
    engine::director().stepFrames(std::max(1, static_cast<int>(std::ceil(seconds * 60 - 1e-9))));
}

FakeScene& GameDriver::scene() const {
    auto* scene = dynamic_cast<FakeScene*>(util::getScene());
    if (!scene) throw std::logic_error("no test scene runs");
    return *scene;
}

mdl::GameSave& GameDriver::save() const {
    return mdl::current();
}

void GameDriver::pressStart() {
    if (mdl::isHasSaveData()) {
        ctr::player::continueGame();
    } else {
        ctr::player::newGame();
    }
}

void GameDriver::startNewGame(const std::string& name, const std::string& profession) {
    ctr::player::newGame();
    auto* entry = dialog<FakeNameEntry>(ctr::screens::kInputNameDialog);
    ASSERT_TRUE(entry) << "the name entry did not open";
    entry->give(name);
    auto* carousel = dialog<FakeProfession>(ctr::screens::kSelectProfessionDialog);
    ASSERT_TRUE(carousel) << "the profession choice did not open";
    carousel->choose(profession);
    auto* story = dialog<FakeStory>(ctr::screens::kDaiRuDialog);
    ASSERT_TRUE(story) << "the opening story did not open";
    story->tap();
    story->tap();
}

}  // namespace game_support
