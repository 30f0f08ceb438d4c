/*
 * Runs the bed screen around one redraw. Events, the fire's switch and both row buttons lead to
 * refresh, which sets the level, the buttons and the picker's maximum; the picker calls showHours
 * back with its hours, and that writes the gains, the wood and the waking hour. The fire's state
 * lives in the check box alone, read through woodOn, so once refresh clears the box showHours sees
 * no fire. The wood is counted again when sleep is tapped.
 */
#include "app/views/Sleep/BedScreen.h"

#include <algorithm>
#include <cmath>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/Living.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/FacilityTexts.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "engine/ui/CheckBox.h"

namespace views {

namespace {

constexpr const char* kChain = "sleepPlaceUpdate";
constexpr const char* kTopBed = "bed_4";

const staticData::SleepViewValues& bed() {
    return staticData::get().value.sleepView;
}

// The game clock holds fractions of an hour; 22.7 counts as 22.
int wholeHour() {
    return static_cast<int>(std::floor(mdl::current().time.hour));
}

}  // namespace

void BedScreen::onCreate() {
    addEvent(event::onBuildData, &BedScreen::onBuildData);
    addEvent(event::onItemChange, &BedScreen::onItemChange);
    addEvent(event::onLanguage, &BedScreen::onLanguage);
}

void BedScreen::onEnterView() {
    if (auto* picker = ui<NumUpDown>("Time")) {
        // The listener is in place before the maximum is set, so a change that causes is already
        // heard. It hands the clamped hours back to the picker.
        picker->setChangeValueListener([this](int hours) -> std::optional<int> { return showHours(hours); });
        picker->setMaxValue(ctr::player::kMostSleepHours);
    }
    // Every opening starts without the fire, whatever the switch showed last time.
    if (auto* box = ui<engine::ui::CheckBox>("CheckWood")) box->setSelected(false);
    // Comes last because its refresh reads the picker and the switch prepared above.
    languagePass();
}

void BedScreen::languagePass() {
    lang::setText(ui("Text_13"), buildingName("sleepPlace"));
    lang::setText(ui("Text_1"), uiText("bedlv"));
    lang::setText(ui("wakeTime"), uiText("waketime"));
    lang::setText(ui("Text_2_0_1"), uiText("take"));
    // Text_2 changes its role: it heads the wood on the heating screen, while the plain screen
    // uses it for "need" and puts the wood header in Text_2_0_0.
    if (heating()) {
        lang::setText(ui("Text_2"), uiText("bedwood"));
    } else {
        lang::setText(ui("Text_2"), uiText("need"));
        lang::setText(ui("Text_2_0_0"), uiText("bedwood"));
    }
    refresh(false);
}

bool BedScreen::woodOn() const {
    const auto* box = ui<engine::ui::CheckBox>("CheckWood");
    return heating() && box && box->isSelected();
}

void BedScreen::refresh(bool byTap) {
    mdl::GameSave& save = mdl::current();
    if (std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, kChain))
        lang::setText(ui("level"), itemName(levels->current));
    if (auto* row = ui<ListButton>("btnList")) {
        // Once the top bed is learned there is nothing left to raise, so the row gets the sleep
        // button alone.
        if (!mdl::checkScience(save, kTopBed))
            row->addButton(uiText("lvup"),
                           [](mvc::View& host) { static_cast<BedScreen&>(host).onUpgrade(); });
        row->addButton(uiText("sleep"), [](mvc::View& host) { static_cast<BedScreen&>(host).onSleep(); });
        row->refresh(*this);
    }
    auto* picker = ui<NumUpDown>("Time");
    if (!picker) return;
    int most = ctr::player::kMostSleepHours;
    if (woodOn()) {
        // How many hours the wood pays for; a bed without a requirement list gives 0, which
        // switches the fire off below.
        const int lasts = bed().require ? static_cast<int>(mdl::checkRequireAll(save, *bed().require)) : 0;
        if (lasts <= 0) {
            // The box needs no null test here, as woodOn was true only with a box present.
            ui<engine::ui::CheckBox>("CheckWood")->setSelected(false);
            if (byTap) ctr::notice::pushMessageKey("nowood");
        } else {
            // Wood for 3 hours caps the picker at 3; wood for 14 leaves the usual 10.
            most = std::min(lasts, ctr::player::kMostSleepHours);
        }
    }
    // A lower maximum lowers the hours and tells the listener, which redraws the gains.
    picker->setMaxValue(most);
    // Called directly too, because the gains, the wood or the clock may have changed while the
    // picker's hours did not.
    showHours(picker->getValue());
    showClock();
}

int BedScreen::showHours(int hours) {
    // Values outside the range are pulled in: 0 becomes 1 and 12 becomes 10.
    hours = std::clamp(hours, ctr::player::kLeastSleepHours, ctr::player::kMostSleepHours);
    mdl::GameSave& save = mdl::current();
    const std::string gains = mdl::getReceiveStr(bed().canGet.value_or(staticData::RequireList{}),
                                                 hours * ctr::player::bedMultiplier(save));
    for (const char* name : {"itemGet", "itemGet_1"})
        if (auto* text = ui<customNodes::RichText>(name)) text->setString(gains);
    // With the switch off the wood is worked out for 0 hours, so the line shows no charge for the
    // chosen sleep.
    if (heating() && bed().require)
        if (auto* wood = ui<customNodes::RichText>("Require"))
            wood->setString(mdl::getRequireStrAllHome(save, *bed().require, woodOn() ? hours : 0));
    // Wraps past midnight: 22 plus 8 hours is 30, shown as 6.
    lang::setText(ui("Time_0"), std::to_string((wholeHour() + hours) % 24));
    return hours;
}

void BedScreen::showClock() {
    auto* picker = ui<NumUpDown>("Time");
    if (!picker) return;
    picker->setTimeValue(wholeHour(), picker->getValue());
}

void BedScreen::onSleep() {
    auto* picker = ui<NumUpDown>("Time");
    if (!picker) return;
    const int hours = picker->getValue();
    // The wood must cover the full number of hours at least once; otherwise the refusal also
    // refreshes, which lowers the maximum or clears the switch.
    if (woodOn() && (!bed().require || mdl::checkRequireAll(mdl::current(), *bed().require, hours) <= 0)) {
        ctr::notice::pushMessageKey("nowood");
        refresh(false);
        return;
    }
    ctr::player::sleep(hours, woodOn());
    refresh(false);
}

void BedScreen::onUpgrade() {
    auto* host = ctr::screens::host();
    if (!host) return;
    // The listener captures nothing, so it can still run after this screen has gone.
    if (auto* confirm = ctr::screens::screenAs<UpdateDialog>(host->showDialog(UpdateDialog::kScreen)))
        confirm->setKey(kChain).setOKListener([] { ctr::player::buildingUpdate(kChain); });
    refresh(false);
}

}  // namespace views
