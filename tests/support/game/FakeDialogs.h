#pragma once
// Stand-ins for the screens the rules open: each records the setters it got and
// lets a test answer it as the player would. They have no layout; closing goes
// through the scene's bookkeeping like the real dialogs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/controllers/screens/Toast.h"
#include "app/controllers/screens/WaitScreen.h"
#include "packages/mvc/ViewBase.h"
#include "packages/mvc/ViewRegistry.h"

namespace game_support {

// Any screen without answers of its own (bag panel, place screen, fight screen...).
class FakeDialog : public mvc::ViewBase {
public:
    // The setters called, as "name(argument)", in order.
    std::vector<std::string> calls;
    // Closes this dialog through the scene, as its own close button would.
    void closeSelf();
};

// The wait overlay: calls back once its seconds have passed on the virtual clock.
class FakeWait : public FakeDialog, public ctr::screens::WaitScreen {
public:
    WaitScreen& setKey(const std::string& waitKey, double seconds, std::function<void()> done) override;
    std::string key;     // the wait key shown
    double seconds = 0;  // how long it runs
};

// The confirmation: answers 1 (OK) or 0 (Cancel) through the test.
class FakeConfirm : public FakeDialog, public ctr::screens::ConfirmScreen {
public:
    ConfirmScreen& setKey(const std::string& uiKey) override;
    ConfirmScreen& setOKListener(std::function<void(int)> listener) override;
    // Answers once and closes; false when it was answered before or had no listener.
    bool answer(int value);
    std::string key;  // the interface text asked

private:
    std::function<void(int)> listener_;
};

// The loot dialog: the listener runs exactly once, whichever way it leaves.
class FakeLoot : public FakeDialog, public ctr::screens::LootScreen {
public:
    LootScreen& setTitle(const lang::LangText& title) override;
    LootScreen& setListener(std::function<void()> listener) override;
    // Get: takes what fits into the bag and closes; false (and stays) when goods stay behind.
    bool collect();
    // Leaves the goods and closes.
    void leave();
    std::optional<lang::LangText> title;  // the title given, when one was

protected:
    void onExitView() override;

private:
    std::function<void()> listener_;
};

// The death screen: its buttons ask their confirmation as the real one does.
class FakeDeath : public FakeDialog, public ctr::screens::DeathScreen {
public:
    DeathScreen& setReason(const std::string& reason) override;
    // Load: asks continuegame_desc; 1 revives at home with half states.
    void pressLoad();
    // Full revival: asks reborn_desc; 1 at home, 0 where the hero stands.
    void pressRevive();
    // New game: asks newgame_desc; 1 starts a new game.
    void pressNewGame();
    std::string reason;  // the death reason shown
};

// The robber dialog.
class FakeRobber : public FakeDialog, public ctr::screens::RobberScreen {
public:
    RobberScreen& setFight(bool fight) override;
    std::optional<bool> fight;  // the panel shown: the fight (true) or the report
};

// A quest page: answers through the test.
class FakeQuestPage : public FakeDialog, public ctr::screens::QuestPage {
public:
    QuestPage& setKey(const std::string& eventKey, const lang::Text& text,
                      const lang::Text& caption) override;
    QuestPage& setListener(Listener listener) override;
    // Passes the answer to the listener; false without one.
    bool answer(const std::string& value);
    std::string eventKey, text, caption;  // what the page shows, in the language of its keying

private:
    Listener listener_;
};

// The barter dialog.
class FakeTrade : public FakeDialog, public ctr::screens::BarterScreen {
public:
    BarterScreen& setKey(const std::string& tradeKey) override;
    std::string key;  // the TRADE row offered
};

// The toast: records every text shown (all toasts of a run) and leaves after its show time.
class FakeToast : public FakeDialog, public ctr::screens::Toast {
public:
    Toast& setString(const std::string& text) override;
    Toast& setString(const lang::LangText& text) override;
    // Every text shown since the driver started, oldest first.
    static std::vector<std::string>& shown();

protected:
    void onCreate() override;
};

// The name entry: the player types a name (accepted as given: its checks are the screen's).
class FakeNameEntry : public FakeDialog {
public:
    // Types the name and presses OK.
    void give(const std::string& name);
};

// The profession carousel: the player picks a profession.
class FakeProfession : public FakeDialog {
public:
    // Shows the profession and presses OK.
    void choose(const std::string& key);
};

// The opening story: the first tap shows its end, the second closes it.
class FakeStory : public FakeDialog {
public:
    // One tap on the story.
    void tap();

private:
    int taps_ = 0;
};

// The ending story: a tap closes it and asks choose_desc (0 ends the game).
class FakeEnd : public FakeDialog {
public:
    // One tap on the story.
    void tap();
};

// Registers every fake under the screen names the rules open, and the test scenes.
void registerFakes(mvc::ViewRegistry& registry);

}  // namespace game_support
