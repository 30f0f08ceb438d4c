#pragma once
// A stage for the main scene: the game's screens and layouts (res/), a fresh
// game on the shipped design data, and test stand-ins that win over the game's
// screens for the confirm dialog, the bag panel and the busy overlay (a views
// root searched first). The scene is entered by the test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/ModelServices.h"
#include "app/controllers/guide/Guide.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/BagPanel.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/init/Screens.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/scenes/MainScene.h"
#include "app/util/async.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Common/Placeholder.h"
#include "app/views/Common/PlayerState.h"
#include "engine/core/Director.h"
#include "support/ViewStage.h"
#include "support/game/FakeServices.h"
#include "support/game/FreshState.h"

namespace main_scene_test {

// The confirmation: records its key and answers through the test.
class TestConfirm : public views::Placeholder, public ctr::screens::ConfirmScreen {
public:
    static constexpr mvc::Resource<TestConfirm> RESOURCE_FILENAME{"Common.Placeholder"};
    ConfirmScreen& setKey(const std::string& uiKey) override {
        key = uiKey;
        return *this;
    }
    ConfirmScreen& setOKListener(std::function<void(int)> fn) override {
        listener = std::move(fn);
        return *this;
    }
    // Answers and closes by name, as the real dialog's buttons do.
    void answer(int value) {
        auto fn = std::move(listener);
        listener = nullptr;
        if (auto* scene = ctr::screens::host()) scene->closeDialog(getName());
        if (fn) fn(value);
    }
    std::string key;
    std::function<void(int)> listener;
};

// The bag panel: records the mask it was told to show.
class TestBag : public views::Placeholder, public ctr::screens::BagPanel {
public:
    static constexpr mvc::Resource<TestBag> RESOURCE_FILENAME{"Common.Placeholder"};
    void showMask(bool show) override { masks.push_back(show); }
    std::vector<bool> masks;
};

// The busy overlay: records the delay it was given.
class TestCharge : public views::Placeholder, public ctr::screens::BusyScreen {
public:
    static constexpr mvc::Resource<TestCharge> RESOURCE_FILENAME{"Common.Placeholder"};
    BusyScreen& setDelay(double seconds) override {
        delay = seconds;
        return *this;
    }
    std::optional<double> delay;
};

// The wait overlay: runs for its seconds on the virtual clock, closes and calls back.
class TestWait : public views::Placeholder, public ctr::screens::WaitScreen {
public:
    static constexpr mvc::Resource<TestWait> RESOURCE_FILENAME{"Common.Placeholder"};
    WaitScreen& setKey(const std::string& waitKey, double seconds, std::function<void()> done) override {
        key = waitKey;
        std::weak_ptr<engine::Node> weak = nodePtr();
        util::delay(seconds, [this, weak, done = std::move(done)] {
            if (!weak.lock()) return;
            playClose();
            if (done) done();
        });
        return *this;
    }
    std::string key;
};

// Which confirmation the scene opens: the recording stand-in or the game's own dialog.
enum class Confirm { StandIn, Game };
// Whether the hours pass behind the wait stand-in (the game's overlay may still be a plate).
enum class Wait { None, StandIn };

class MainSceneStage : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        useShippedResources();
        game_support::freshGameServices(store.store());
        ctr::guide::reset();
        ASSERT_TRUE(ctr::init::newGame());
    }
    void TearDown() override {
        ctr::init::exit();
        ctr::notice::reset();
        ctr::player::resetTravel();
        ctr::guide::reset();
        engine::director().reset();
        main.reset();
        util::setApp(nullptr);
        ViewStage::TearDown();
        mdl::installStore(nullptr);
        mdl::install(nullptr);
        mdl::installServices(nullptr);
    }

    // The game's screens with the stand-ins in front (the game's own confirmation when
    // asked, the wait stand-in when asked, and a stage's own stand-ins, registered as
    // "test.<screen>"); the main scene entered.
    scenes::MainScene& enter(Confirm confirm = Confirm::StandIn, Wait wait = Wait::None,
                             const std::function<void(mvc::ViewRegistry&)>& extraScreens = {}) {
        mvc::ViewRegistry screens = app::screens();
        if (extraScreens) extraScreens(screens);
        if (confirm == Confirm::StandIn) screens.add<TestConfirm>("test.Dialog.ContinueDialog");
        if (wait == Wait::StandIn) screens.add<TestWait>("test.Dialog.WaitDialog");
        if (bagStandIn) screens.add<TestBag>("test.Bag.BagView");
        screens.add<TestCharge>("test.Dialog.ChargeDialog");
        // Plain dialogs of the tests' own, whatever the game has built meanwhile.
        for (const char* name : {"Test.Lower", "Test.Top", "Test.Status", "Test.Loot"})
            screens.add<views::Placeholder>(std::string("test.") + name);
        addScreens(screens);
        mvc::AppOverrides roots;
        roots.viewsRoot = std::vector<std::string>{"test", "app.views", "app.scenes"};
        makeApp(std::move(screens), std::move(roots));
        customNodes::registerAll(app->customKinds());
        util::setApp(app.get());
        main = std::dynamic_pointer_cast<scenes::MainScene>(app->enterScene("MainScene"));
        if (!main) throw std::logic_error("MainScene is not a scenes::MainScene");
        return *main;
    }

    // A test's own stand-ins, registered under the root "test" (they win over the game's screens).
    virtual void addScreens(mvc::ViewRegistry&) {}

    // Runs the virtual clock for whole frames covering the seconds.
    static void advance(double seconds) {
        engine::director().stepFrames(std::max(1, static_cast<int>(seconds * 60 + 0.999)));
    }

    // The children of a layer of the scene that are views, as their screen names.
    std::vector<std::string> viewsIn(const std::string& layer) const {
        std::vector<std::string> names;
        if (auto* node = main->ui(layer))
            for (const auto& child : node->children())
                if (auto* view = dynamic_cast<mvc::View*>(child.get())) names.push_back(view->getName());
        return names;
    }

    game_support::CountingStore store;
    std::shared_ptr<scenes::MainScene> main;
    // False before enter(): the game's own bag panel instead of the recording stand-in.
    bool bagStandIn = true;
};

}  // namespace main_scene_test
