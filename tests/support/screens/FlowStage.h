#pragma once
// A stage for the cover and the game-flow dialogs: the game's own screens and
// layouts (res/) on the shipped design data, a counting device store, fresh
// settings and run-time state, and stand-ins registered by a test in front of
// the game's screens (the views root "test" is searched first).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/ModelServices.h"
#include "app/controllers/guide/Guide.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/updator/Updator.h"
#include "app/init/Screens.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/util/util.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "engine/core/Director.h"
#include "engine/events/Input.h"
#include "engine/ui/TextField.h"
#include "support/RecordingAudio.h"
#include "support/ViewStage.h"
#include "support/game/FakeServices.h"
#include "support/game/FreshState.h"

namespace flow_test {

// Seconds of a dialog's 12-frame fade, and one frame more.
inline constexpr double kFade = 0.2 + 1.0 / 60;

// The audio engine as the screens drive it: what they started and stopped.
using testing_support::RecordingPlayer;

class FlowStage : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        useShippedResources();
        game_support::freshGameServices(store.store());
        ctr::guide::reset();
        sdkManager::setup();
        ctr::updator::shutdown();
    }
    void TearDown() override {
        ctr::init::exit();
        ctr::notice::reset();
        ctr::player::resetTravel();
        ctr::guide::reset();
        sdkManager::setup();
        ctr::updator::shutdown();
        engine::director().reset();
        util::setApp(nullptr);
        ViewStage::TearDown();
        mdl::installStore(nullptr);
        mdl::install(nullptr);
        mdl::installServices(nullptr);
    }

    // The game's screens with the test's stand-ins (registered as "test.<screen>") in front.
    testing_support::RecordingApp& makeGame(const std::function<void(mvc::ViewRegistry&)>& addScreens = {}) {
        mvc::ViewRegistry screens = app::screens();
        if (addScreens) addScreens(screens);
        mvc::AppOverrides roots;
        roots.viewsRoot = std::vector<std::string>{"test", "app.views", "app.scenes"};
        auto& made = makeApp(std::move(screens), std::move(roots));
        customNodes::registerAll(app->customKinds());
        util::setApp(app.get());
        return made;
    }

    // The design tables loaded and a fresh game running, as the dialogs of a new game meet it.
    static void startGame() { ASSERT_TRUE(ctr::init::newGame()); }

    // A stored game of a named hunter continued from the cover: the main screen at home.
    void continueStoredGame(const std::string& name = "Ann") {
        startGame();
        mdl::current().playerName = name;
        mdl::current().profession = "hunter";
        ctr::init::saveGame();
        ctr::init::exit();
        makeGame();
        app->enterScene("CoverScene");
        tap(*util::getScene()->ui("btnContinue"));
        advance(kFade);
    }

    // The current scene as V (null when it is another).
    template <class V>
    static V* sceneAs() {
        return dynamic_cast<V*>(util::getScene());
    }

    // The dialog the current scene remembers under the name, as V.
    template <class V>
    static V* dialog(const std::string& name) {
        auto* host = ctr::screens::host();
        return host ? dynamic_cast<V*>(host->findDialog(name)) : nullptr;
    }

    // Runs the virtual clock for whole frames covering the seconds.
    static void advance(double seconds) {
        engine::director().stepFrames(std::max(1, static_cast<int>(seconds * 60 + 0.999)));
    }

    // A tap (began and ended) at a point of the design space.
    static void tapAt(engine::Vec2 p) {
        engine::director().input().touch(engine::TouchPhase::Began, 1, p);
        engine::director().input().touch(engine::TouchPhase::Ended, 1, p);
    }

    // The centre of a node in design coordinates.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const auto size = node.contentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A new game's name entry typed and confirmed, then the profession chosen (the one offered
    // first when none is named), by touches; the opening story is left for the caller.
    void nameAndChooseProfession(const std::string& name, const std::string& profession = {}) {
        auto tapNamed = [](mvc::View& view, const char* node) {
            auto* found = view.ui(node);
            ASSERT_NE(found, nullptr) << node;
            tapAt(centreOf(*found));
        };
        auto* entry = dialog<views::InputNameDialog>("Dialog.InputNameDialog");
        ASSERT_NE(entry, nullptr);
        advance(kFade);
        auto* field = entry->ui<engine::ui::TextField>("txtName");
        ASSERT_NE(field, nullptr);
        tapAt(centreOf(*field));
        while (!field->string().empty()) engine::director().input().key(engine::Key::Backspace);
        engine::director().input().textInput(name);
        advance(0.6);
        tapNamed(*entry, "btnOK");
        advance(kFade);
        auto* choice = dialog<views::SelectProfessionDialog>("Dialog.SelectProfessionDialog");
        ASSERT_NE(choice, nullptr);
        // The ring turns a portrait a touch, its turn played out before the next.
        for (int turn = 0; turn < 7 && !profession.empty() && choice->frontKey() != profession; ++turn) {
            tapNamed(*choice, "btnR");
            advance(1);
        }
        ASSERT_TRUE(profession.empty() || choice->frontKey() == profession) << profession;
        tapNamed(*choice, "btnOK");
    }

    // The screen names of the views directly in a node of the current scene.
    static std::vector<std::string> viewsIn(const std::string& layer) {
        std::vector<std::string> names;
        auto* scene = util::getScene();
        if (auto* node = scene ? scene->ui(layer) : nullptr)
            for (const auto& child : node->children())
                if (auto* view = dynamic_cast<mvc::View*>(child.get())) names.push_back(view->getName());
        return names;
    }

    // Whether any console line contains the text.
    bool consoleMentions(const std::string& text) const {
        for (const auto& line : console)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    game_support::CountingStore store;
};

}  // namespace flow_test
