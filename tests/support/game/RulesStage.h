#pragma once
// Shared by the time and travel tests: the shipped design data, a fresh new game
// as the running game, in-memory stores, a seeded random engine, and a running
// test scene that hosts dialogs through the scenes' own bookkeeping. Its dialogs
// are fakes that record what the rules set and let a test answer them: the wait
// overlay completes after its seconds on the virtual clock, the loot dialog and
// the confirmation wait for the test. A fake fight controller takes the fights.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/controllers/ModelServices.h"
#include "app/controllers/fight/FightApi.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DialogList.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/Toast.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/ViewBase.h"

namespace rules_stage {

// What the fake screens saw, in order.
struct ScreenLog {
    std::vector<std::string> opened;                    // screen names, as opened
    std::vector<std::pair<std::string, double>> waits;  // wait key and seconds of each overlay
    std::vector<std::string> deaths;                    // reasons given to death screens
    std::vector<bool> robbers;                          // setFight of each robber dialog
    std::vector<std::string> confirms;                  // keys of confirmations
    std::vector<std::string> toasts;                    // toast texts
    std::function<void(int)> confirmAnswer;             // the last confirmation's listener
    std::function<void()> lootLeave;                    // the last loot dialog's listener
    bool lootDropsListener = false;                     // loot dialogs forget their listener unanswered

    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& each : opened) n += each == name;
        return n;
    }
};

inline ScreenLog& screenLog() {
    static ScreenLog log;
    return log;
}

// The scene: dialog layers collapsed into one, with the shared bookkeeping.
class HostScene : public mvc::ViewBase, public ctr::screens::DialogHost {
public:
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override { return open(name); }
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override { return open(name); }
    void closeDialog(const std::string& name) override { dialogs_.close(name); }
    void closeAllDialog() override { dialogs_.closeAll(); }
    mvc::View* findDialog(const std::string& name) const override { return dialogs_.find(name); }
    void onBagHide() override {}
    void onBagShowNow(bool) override {}

private:
    std::shared_ptr<mvc::View> open(const std::string& name) {
        screenLog().opened.push_back(name);
        std::shared_ptr<mvc::View> dialog = getApp().createView(name);
        addChild(dialog->nodePtr());
        dialogs_.remember(name, dialog);
        return dialog;
    }

    ctr::screens::DialogList dialogs_{[](mvc::View& view) { view.close(); }};
};

// The wait overlay: completes after its seconds, on the scene like the real one.
class FakeWait : public mvc::ViewBase, public ctr::screens::WaitScreen {
public:
    WaitScreen& setKey(const std::string& waitKey, double seconds, std::function<void()> done) override {
        screenLog().waits.emplace_back(waitKey, seconds);
        scheduleOnce(seconds, [this, done = std::move(done)] {
            auto keep = done;
            close();
            keep();
        });
        return *this;
    }
};

class FakeDeath : public mvc::ViewBase, public ctr::screens::DeathScreen {
public:
    DeathScreen& setReason(const std::string& reason) override {
        screenLog().deaths.push_back(reason);
        return *this;
    }
};

class FakeRobber : public mvc::ViewBase, public ctr::screens::RobberScreen {
public:
    RobberScreen& setFight(bool fight) override {
        screenLog().robbers.push_back(fight);
        return *this;
    }
};

// The loot dialog: the test leaves it through screenLog().lootLeave.
class FakeLoot : public mvc::ViewBase, public ctr::screens::LootScreen {
public:
    LootScreen& setTitle(const lang::LangText&) override { return *this; }
    LootScreen& setListener(std::function<void()> listener) override {
        if (!screenLog().lootDropsListener) screenLog().lootLeave = std::move(listener);
        return *this;
    }
};

class FakeConfirm : public mvc::ViewBase, public ctr::screens::ConfirmScreen {
public:
    ConfirmScreen& setKey(const std::string& uiKey) override {
        screenLog().confirms.push_back(uiKey);
        return *this;
    }
    ConfirmScreen& setOKListener(std::function<void(int)> listener) override {
        screenLog().confirmAnswer = std::move(listener);
        return *this;
    }
};

// The toast: records its text in the current language.
class FakeToast : public mvc::ViewBase, public ctr::screens::Toast {
public:
    Toast& setString(const std::string& text) override {
        screenLog().toasts.push_back(text);
        return *this;
    }
    Toast& setString(const lang::LangText& text) override { return setString(lang::get(text)); }
};

// The notice server: records the milestones posted.
class FakeNet : public ctr::screens::NetClient {
public:
    void notice(const std::string&, Reply) override {}
    void addnotice(int templateId, const std::vector<std::string>& args) override {
        posted.emplace_back(templateId, args);
    }
    void addrank(const std::string&, double, PostReply) override {}

    std::vector<std::pair<int, std::vector<std::string>>> posted;
};

// Any other screen the rules open (the place screen).
class PlainScreen : public mvc::ViewBase {};

// The fight controller: records the fights and lets the test end them.
class FakeFight : public ctr::fight::FightApi {
public:
    void tofight(std::optional<std::string> monster, std::optional<mdl::KeySet> prefix,
                 OnWin onWin) override {
        fights.push_back(monster.value_or(""));
        prefixGiven = prefix.has_value();
        pending = std::move(onWin);
        fighting = true;
    }
    void tofightRobber() override { ++robberFights; }
    std::optional<std::string> getNightRandomMst() override { return nightMonster; }
    bool isFighting() const override { return fighting; }

    // Ends the running fight.
    void finish(bool won) {
        fighting = false;
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(won);
    }

    std::vector<std::string> fights;
    bool prefixGiven = false;
    OnWin pending;
    bool fighting = false;
    int robberFights = 0;
    std::optional<std::string> nightMonster = "wolf";
};

class RulesStage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::director().reset();
        async::setup();
        screenLog() = ScreenLog{};
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        // The game's own model services, as start-up binds them (and as later tests expect).
        lang::setup();
        mdr::setup();
        ctr::bindModelServices();
        mdt::install(nullptr);
        ctr::notice::reset();
        ctr::player::resetTravel();
        ctr::player::resetPlaceSound();
        engine::random().seed(7);
        fight = std::make_shared<FakeFight>();
        ctr::fight::install(fight);
        net = std::make_shared<FakeNet>();
        ctr::screens::installNet(net);

        mvc::ViewRegistry screens;
        screens.add<HostScene>("app.scenes.TestScene")
            .add<FakeWait>("app.views.Dialog.WaitDialog")
            .add<FakeDeath>("app.views.Dialog.DeathDialog")
            .add<FakeRobber>("app.views.Dialog.RobberDialog")
            .add<FakeLoot>("app.views.Dialog.VictoryDialog")
            .add<FakeConfirm>("app.views.Dialog.ContinueDialog")
            .add<FakeToast>("app.views.Common.Message")
            .add<PlainScreen>("app.views.Place.CityView");
        app = std::make_unique<mvc::AppBase>(std::move(screens));
        util::setApp(app.get());
        app->enterScene("TestScene");

        for (const char* name : {::event::onGoto.name, ::event::onPlayerData.name, ::event::onItemChange.name,
                                 ::event::onEnterView.name}) {
            listeners_.push_back(engine::director().events().addFixedListener(
                name, [this, name](engine::EventCustom&) { events.push_back(name); }));
        }
        ctr::init::installFiles(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
        ASSERT_TRUE(ctr::init::newGame());
        game().playerName = "Ann";
        events.clear();
    }

    void TearDown() override {
        for (const auto& listener : listeners_) ::event::remove(listener);
        ctr::init::exit();
        ctr::fight::install(nullptr);
        ctr::screens::installNet(nullptr);
        ctr::notice::reset();
        engine::director().reset();
        util::setApp(nullptr);
        app.reset();
        mdl::install(nullptr);
        mdt::install(nullptr);
        staticData::install(nullptr);
        staticData::installUi(nullptr);
        mdl::installStore(nullptr);
    }

    // A copy of the tables in place for a test to change, then install with staticData::install.
    static std::shared_ptr<staticData::Registry> editable() {
        return std::make_shared<staticData::Registry>(staticData::get());
    }

    static mdl::GameSave& game() { return mdl::current(); }
    static ScreenLog& screens() { return screenLog(); }
    // Runs the virtual clock for the seconds, in whole frames of 1/60 s.
    static void run(double seconds) { engine::director().stepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Game hours since day 1, hour 0.
    static double clock() { return (game().time.day - 1) * 24 + game().time.hour; }
    static void setHour(double hour) { game().time.hour = hour; }
    static void setState(const std::string& key, double amount) { game().player.states[key].amount = amount; }
    static int wrote(const std::string& key) {
        int n = 0;
        for (const mdl::MemoryEntry& entry : game().memory) n += entry.key == key;
        return n;
    }

    std::unique_ptr<mvc::AppBase> app;
    std::shared_ptr<FakeFight> fight;
    std::shared_ptr<FakeNet> net;
    std::vector<std::string> events;  // watched events, in order

private:
    std::vector<::event::Listener> listeners_;
};

}  // namespace rules_stage
