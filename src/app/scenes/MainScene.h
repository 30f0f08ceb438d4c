#pragma once
// The scene of a running game: one main view at a time (home, world map or
// dungeon) under the status bar, the notice strip, the message log with its
// button row, and the dialog layers every other screen opens in. It answers the
// back key with the exit question.
//
// Layout "MainScene", root `Scene`: `Image_3` (backdrop) and `Panel_1` holding the
// layers bottom to top: `Main`, `DialogBottom`, `Top` (status bar), `ZouMaDeng`
// (notice strip with `FileNode_1`), `DialogStatue`, `Panel_bottom` (log and buttons),
// `Bottom` (bag panel; the tutorial points into it), `DialogTop`, `DialogCharge`.
// Status bar: the gauges `Player_HP` `Player_Full` `Player_Moist` `Player_PS`
// `Player_San` `Player_Temp`, `Player_time` ("onTimeStatue") with `seasonPic` `day`
// `dayDesc` `clock` `hour` `hourDesc`, `Setting` ("onSetting"), `ImgReturn` with
// `Return` ("onBack"), the reward icon `FileNode_2`. Bottom panel: `ListMessage` with
// its first line `Message`; `btnMemory` ("onMemory"), `btnStatue` ("onEquipShow"),
// `btnPackage` ("onBagShow"), `btnAchievement` ("onAchievement") with their hidden
// captions `TextMemory` `TextStatue` `TextPackage` `TextAchievement` and the badges
// `infoMemory` `infoStatue` `infoAchievement`.

#include <memory>
#include <optional>
#include <string>

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DialogList.h"
#include "app/controllers/screens/Portal.h"
#include "app/scenes/MessageLog.h"
#include "app/util/EventIds.h"
#include "app/util/LangText.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace scenes {

class MainScene : public mvc::ViewBase, public ctr::screens::DialogHost, public ctr::screens::BusyHost {
public:
    static constexpr mvc::Resource<MainScene> RESOURCE_FILENAME{"MainScene"};
    static void describe(mvc::Methods<MainScene> m) {
        m.add(WH_CALLBACK(onBack), WH_CALLBACK(onTimeStatue), WH_CALLBACK(onSetting), WH_CALLBACK(onMemory),
              WH_CALLBACK(onEquipShow), WH_CALLBACK(onBagShow), WH_CALLBACK(onAchievement),
              WH_CALLBACK(onStatue), WH_CALLBACK(onGetItem));
    }

    // --- dialog interface: each opens the screen by name in its layer and remembers it ---
    // In DialogBottom (screens of the world in the middle band), telling the tutorial.
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override;
    // In DialogTop (full-screen screens, questions, the wait overlay), telling the tutorial.
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override;
    // In Bottom (the bag panel), telling the tutorial.
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override;
    // In DialogStatue (the status bar's information dialogs).
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override;
    // Opens the busy overlay above everything; seconds above 0 replace its own time.
    void showChargeDialog(double seconds = 0) override;
    // Closes the dialog remembered under the name with its close animation and forgets it at once.
    void closeDialog(const std::string& name) override;
    // Closes and forgets every remembered dialog, the bag panel and the busy overlay included.
    void closeAllDialog() override;
    // The dialog remembered under the name while it is still there, or null.
    mvc::View* findDialog(const std::string& name) const override;
    // Closes the bag panel.
    void onBagHide() override;
    // Shows the bag panel beside a dialog, reusing an open one; without its mask when asked.
    void onBagShowNow(bool noMask) override;

    // --- message log ---
    // Appends a line of markup.
    void pushMessage(const std::string& line) { log_.push(line); }
    // Appends a text in the current language.
    void pushMessage(const lang::LangText& line) { log_.push(line); }
    // The same as pushMessage.
    void showConsole(const std::string& line) { log_.push(line); }
    // Empties the log.
    void clearMessage() { log_.clear(); }
    // The log, for reading its state.
    const MessageLog& messageLog() const { return log_; }

protected:
    // Listens to its events and binds the log to the layout.
    void onCreate() override;
    // Shows home, then the status, the captions, the log's width and the achievement badge.
    void onEnterView() override;

private:
    // Opens the screen in the layer node of that name and remembers it.
    std::shared_ptr<mvc::View> open(const char* layer, const std::string& name);

    // Return button: one step back (the map, or home).
    void onBack();
    // Time panel: the day parts and seasons, in the status layer (MainSceneBars.cpp).
    void onTimeStatue();
    // Settings button: the settings, in the top layer.
    void onSetting();
    // Journal button: open quests and the diary, in the top layer.
    void onMemory();
    // Equipment button: equipment and skills, in the top layer (it brings the bag beside it).
    void onEquipShow();
    // Bag button: the bag panel with its mask, in the bag layer.
    void onBagShow();
    // Achievement button: the achievements, in the top layer.
    void onAchievement();
    // Handlers no control of the layout is wired to yet: the state information of the
    // control's user data (a state key) in the lower layer, and the reward collect dialog in
    // the top layer.
    void onStatue(engine::Node* sender, std::optional<int> kind, const std::string* userData);
    void onGetItem();

    // Shows the main view named by the payload in place of the current one.
    void onEnterView(const std::string& name);
    // Enables or disables the Return button.
    void onEnableGoBack(bool enable);
    // Takes an open question away unanswered (one without a close button stays), else
    // asks whether to quit.
    void onKeyBack();
    // States or clock changed: the status bar follows.
    void onPlayerData() { refreshStatus(); }
    // The language changed: the captions follow (lines already written keep theirs).
    void onLanguage() override { showCaptions(); }
    // A narrative line of the rules (markup or a text by language) for the log.
    void onConsoleShow(const event::Line& line);

    // Day, hour, season and day-part pictures and the journal and skills badges; the rules weigh
    // the temperature achievements and the low-morale count as the bar shows (MainSceneBars.cpp).
    void refreshStatus();
    // The captions of the time panel and the buttons in the current language.
    void showCaptions();

    ctr::screens::DialogList dialogs_;
    MessageLog log_;
    // The game hour (day x 24 + whole hour) the low-morale counter last counted.
    std::optional<long long> lowMoraleHour_;
};

}  // namespace scenes
