#pragma once
// The game driver: the real models and rules over the fake screens and
// services, on the virtual clock. A test starts on the cover, plays through the
// controllers and answers the dialogs as the player would:
//
//   GameDriver game;
//   game.startNewGame("Ann", "hunter");   // name entry, profession, opening story
//   game.advance(0.1);                     // the save request writes
//   EXPECT_EQ(game.store.writes("SAVE_DATA"), 2);

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/models/gameData/GameSave.h"
#include "packages/mvc/AppBase.h"
#include "support/game/EventRecorder.h"
#include "support/game/FakeDialogs.h"
#include "support/game/FakeScene.h"
#include "support/game/FakeServices.h"
#include "support/game/ScriptedRandom.h"

namespace game_support {

class GameDriver {
public:
    // A fresh process state: the counting store, fresh settings and run-time state, the
    // design files of res/, the fake bridges and network, and the cover scene running.
    GameDriver();
    // The same with screens of the test's own registered beside the fakes (real views under test).
    explicit GameDriver(const std::function<void(mvc::ViewRegistry&)>& addScreens);
    // Screens a driver made without screens of its own registers: set once by a test binary whose
    // games all play some real views (the whole-game runs barter through the real dialog).
    static void setDefaultScreens(std::function<void(mvc::ViewRegistry&)> addScreens);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Runs the virtual clock for the seconds (whole frames of 1/60 s, at least one).
    void advance(double seconds);
    // The running scene as the test scene.
    FakeScene& scene() const;
    // The dialog remembered under the name as T; null when none or another kind.
    template <class T>
    T* dialog(const std::string& name) const {
        return dynamic_cast<T*>(scene().findDialog(name));
    }
    // The running game's save.
    mdl::GameSave& save() const;

    // The cover's start button: continues a stored game, else starts a new one.
    void pressStart();
    // A new game from the cover through name entry, profession and the opening story.
    void startNewGame(const std::string& name, const std::string& profession);

    CountingStore store;
    std::shared_ptr<FakeNet> net = std::make_shared<FakeNet>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeHelper> helper = std::make_shared<FakeHelper>();
    std::unique_ptr<mvc::AppBase> app;
};

}  // namespace game_support
