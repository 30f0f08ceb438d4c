// The main scene's fixed furniture: the status bar's refresh and captions, and the buttons that
// open screens.

#include <cmath>
#include <string>

#include "app/controllers/player/Milestones.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/scenes/MainScene.h"
#include "app/util/lang.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/StateKeyScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace scenes {

namespace {

// A key missing from the UI list gives an empty string, so its caption goes blank and the others
// are still set.
std::string uiText(const std::string& key) {
    const auto* text = staticData::ui().text(key);
    return text ? lang::get(*text) : std::string();
}

// The picture of a season; null for a season the game does not know.
const char* seasonPicture(const std::string& season) {
    if (season == "spring") return "images/newnew/spring.png";
    if (season == "summer") return "images/newnew/summer.png";
    if (season == "autumn") return "images/newnew/autumn.png";
    if (season == "winter") return "images/newnew/winter.png";
    return nullptr;
}

}  // namespace

// Runs on entry and again at each onPlayerData event, so its steps must bear repeating. Each
// widget is looked up on its own, and one missing from the layout skips only its own update.
void MainScene::refreshStatus() {
    const mdl::GameSave& save = mdl::current();
    // The scene keeps the last counted hour between refreshes and hands it over here: day 3 at
    // 14.6 is hour 3 x 24 + 14 = 86.
    ctr::player::noteStatusShown(lowMoraleHour_);
    if (auto* day = ui<engine::ui::Label>("day")) day->setString(std::to_string(save.time.day));
    // Floored and cast to an integer, so 14.75 shows as "14"; to_string on the double would print
    // decimals.
    if (auto* hour = ui<engine::ui::Label>("hour"))
        hour->setString(std::to_string(static_cast<long long>(std::floor(save.time.hour))));
    // An unknown season gives null, and the picture already on screen stays.
    if (const char* picture = seasonPicture(save.time.season)) {
        if (auto* season = ui<engine::ui::Image>("seasonPic")) season->loadTexture(picture);
    }
    // Both the day part and its picture may be absent; the clock then keeps its last picture.
    const mdl::DayPartRef part = mdl::getTimeData(save);
    if (part.part && part.part->pic) {
        if (auto* clock = ui<engine::ui::Image>("clock")) clock->loadTexture(*part.part->pic);
    }
    if (auto* skills = ui<views::Remind>("infoStatue")) skills->bind("show", std::string("upgradePlace"));
    if (auto* journal = ui<views::Remind>("infoMemory")) journal->bind("show", std::string("event"));
}

void MainScene::showCaptions() {
    lang::setText(ui("hourDesc"), uiText("hourDesc"));
    lang::setText(ui("dayDesc"), uiText("dayDesc"));
    lang::setText(ui("TextAchievement"), uiText("achievement"));
    lang::setText(ui("TextMemory"), uiText("memory"));
    lang::setText(ui("TextStatue"), uiText("statueName"));
    lang::setText(ui("TextPackage"), uiText("package"));
}

// Unlike the other openers here, this goes through showStatueDialog, which does not notify the
// tutorial.
void MainScene::onTimeStatue() {
    showStatueDialog("Dialog.TimeDialog");
}

void MainScene::onSetting() {
    showTopDialog("Setting.SettingView");
}

void MainScene::onMemory() {
    showTopDialog("Memory.MemoryView");
}

void MainScene::onEquipShow() {
    showTopDialog("Equip.EquipView");
}

void MainScene::onBagShow() {
    showBottom("Bag.BagView");
}

void MainScene::onAchievement() {
    showTopDialog("Success.SuccessView");
}

void MainScene::onStatue(engine::Node*, std::optional<int>, const std::string* userData) {
    auto dialog = showDialog("Dialog.StatueDialog");
    // A control without user data names no state: the dialog opens on its own default.
    if (!userData) return;
    // The key can only be set once the dialog exists; a screen that is not a StateKeyScreen stays
    // open without it.
    if (auto* screen = ctr::screens::screenAs<views::StateKeyScreen>(dialog)) screen->setKey(*userData);
}

void MainScene::onGetItem() {
    showTopDialog("Dialog.ShopDialog");
}

}  // namespace scenes
