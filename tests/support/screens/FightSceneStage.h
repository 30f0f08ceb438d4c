#pragma once
// A stage for the dungeon and fight screens: the real main scene with the
// game's real rules and screens (fight, loot, death, robber, dungeon, rope),
// a wait overlay that runs its seconds on the virtual clock, the recording
// confirmation and bag panel of the main scene's stage, and an audio engine
// that records what it plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DungeonScreen.h"
#include "app/controllers/screens/Toast.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/views/Dialog/FightDialog.h"
#include "app/views/Home/UiText.h"
#include "app/views/Place/Dungeon.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/RecordingAudio.h"
#include "support/game/DungeonStage.h"
#include "support/screens/MainSceneStage.h"

namespace fight_test {

// The toast: records what it was given.
class TestToast : public views::Placeholder, public ctr::screens::Toast {
public:
    static constexpr mvc::Resource<TestToast> RESOURCE_FILENAME{"Common.Placeholder"};
    Toast& setString(const std::string& text) override {
        shown().push_back(text);
        return *this;
    }
    Toast& setString(const lang::LangText& text) override { return setString(lang::get(text)); }
    static std::vector<std::string>& shown() {
        static std::vector<std::string> texts;
        return texts;
    }
};

class FightSceneStage : public main_scene_test::MainSceneStage {
protected:
    void SetUp() override {
        MainSceneStage::SetUp();
        TestToast::shown().clear();
        audio::setup(std::make_unique<testing_support::RecordingPlayer>(sounds));
        ctr::fight::setup();
        ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    }
    void TearDown() override {
        ctr::dungeon::install(nullptr);
        ctr::fight::install(nullptr);
        audio::shutdown();
        MainSceneStage::TearDown();
    }
    void addScreens(mvc::ViewRegistry& screens) override {
        screens.add<main_scene_test::TestWait>("test.Dialog.WaitDialog")
            .add<TestToast>("test.Common.Message");
    }
    // The toasts shown so far.
    static const std::vector<std::string>& toasts() { return TestToast::shown(); }
    // The MESSAGE text of a key in the current language.
    static std::string message(const std::string& key) {
        return lang::get(*staticData::get().value.message.find(key));
    }

    // The main scene entered and settled at home.
    scenes::MainScene& start(main_scene_test::Confirm confirm = main_scene_test::Confirm::StandIn) {
        enter(confirm);
        mdr::data().settings.lang = "en";
        event::dispatch(event::onLanguage);
        advance(0.5);
        return *main;
    }
    // Stands at the dungeon's mouth and goes down to its first floor; answers the dungeon view.
    views::Dungeon* enterDungeon() {
        save().place.curCity = "dunguen";
        ctr::player::goToDunguen();
        advance(0.1);
        return dungeon();
    }
    // Uncovers a room of the kind into the k-th free slot by a scripted draw; a battle waits
    // unless it attacks at once.
    static void uncover(std::string_view kind, int k = 1, bool attackAtOnce = false) {
        game_support::ScriptedRandom script;
        dungeon_stage::kindDraws(script, kind);
        if (kind == ctr::dungeon::kTrap) script.real([](double) { return true; }, "trap item");
        script.between(1, 6, k);
        if (kind == ctr::dungeon::kBattle) attackAtOnce ? script.realBelow(0.5) : script.realAtLeast(0.5);
        ASSERT_TRUE(script.arm());
        dynamic_cast<ctr::dungeon::DungeonController&>(rooms()).getNewRoom();
        advance(0.6);
    }
    // The main view when it is the dungeon.
    views::Dungeon* dungeon() const { return mainView<views::Dungeon>(); }
    template <class T>
    T* mainView() const {
        engine::Node* area = main->ui("Main");
        return area && !area->children().empty() ? dynamic_cast<T*>(area->children().front().get()) : nullptr;
    }
    // The dialog remembered under the name as T.
    template <class T>
    T* dialog(const std::string& name) const {
        return dynamic_cast<T*>(main->findDialog(name));
    }
    views::FightDialog* fightDialog() const { return dialog<views::FightDialog>("Dialog.FightDialog"); }
    static ctr::fight::FightController& fights() { return *ctr::fight::fights(); }
    static ctr::dungeon::DungeonApi& rooms() { return *ctr::dungeon::controller(); }
    static mdl::GameSave& save() { return mdl::current(); }
    // Puts a stack into a box of the save and tells the screens.
    static void give(const std::string& box, const std::string& key, double amount = 1) {
        mdl::addItem(save(), box, key, amount);
        event::dispatch(event::onItemChange);
    }
    static std::vector<std::string> keys(const std::string& box) {
        std::vector<std::string> out;
        for (const auto& s : save().box[box].things) out.push_back(s.key);
        return out;
    }
    static double held(const std::string& box, const std::string& key) {
        double sum = 0;
        for (const auto& s : save().box[box].things) sum += s.key == key ? s.amount : 0;
        return sum;
    }
    static double hp() { return save().player.states["hp"].amount; }
    // A fight against the enemy with a completion (no hours pass); answers the fight screen.
    views::FightDialog* fight(
        const std::string& enemy, std::optional<mdl::KeySet> prefix = mdl::KeySet{},
        std::function<void(bool)> done = [](bool) {}) {
        fights().tofight(enemy, std::move(prefix), std::move(done));
        advance(0.5);
        return fightDialog();
    }
    // Runs one turn to its end.
    static void turn() { advance(2.5); }
    // A label's text or a button's title as the player reads it; empty for anything else.
    static std::string textOf(const mvc::View& view, const std::string& name) {
        engine::Node* node = view.ui(name);
        if (auto* label = dynamic_cast<engine::ui::Label*>(node)) return label->string();
        if (auto* button = dynamic_cast<engine::ui::Button*>(node)) return button->titleText();
        return {};
    }
    // The UI text of a key in the current language.
    static std::string ui(const std::string& key) { return views::uiText(key); }

    // Whether a play of a file whose name holds the part was started.
    bool played(const std::string& part) const {
        return std::any_of(sounds.begin(), sounds.end(), [&](const std::string& s) {
            return s.rfind("stop", 0) != 0 && s.find(part) != std::string::npos;
        });
    }

    std::vector<std::string> sounds;
};

}  // namespace fight_test
