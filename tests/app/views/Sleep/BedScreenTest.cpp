// The two bed screens in the main scene: the hour of waking on the picker, what
// the hours restore in the current bed, the level-up button, the fire by the bed
// and its wood, and a sleep that leaves the screen open and up to date.

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Sleep/SleepView.h"
#include "app/views/Sleep/SleepView_Need.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "support/screens/LivingStage.h"

namespace {

class BedScreenTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        enter();
    }
    static views::NumUpDown& picker(mvc::View& bed) { return *bed.ui<views::NumUpDown>("Time"); }
    // Looks inside the picker, not the bed: "Num" belongs to the picker, while the bed has a label
    // of its own, "Time_0".
    static std::string label(mvc::View& bed, const char* name) {
        return picker(bed).ui<engine::ui::Label>(name)->string();
    }
    // The text comes with its markup. The tests therefore search for a number between a space and
    // "<", so that " 10<" does not also match 100.
    static std::string gains(mvc::View& bed, const char* name) {
        return bed.ui<customNodes::RichText>(name)->parsingString();
    }
    // Taps the picker's increase arrow n times.
    static void more(mvc::View& bed, int n) {
        for (int i = 0; i < n; ++i) tap(*picker(bed).ui("Add"));
    }
    static std::vector<std::string> buttons(mvc::View& bed) {
        std::vector<std::string> titles;
        auto children = bed.ui<views::ListButton>("btnList")->getChildren();
        for (auto* button : children) titles.push_back(button->titleText());
        return titles;
    }
    // Writes straight into the model and tells no screen. With a bed already open, a test has to
    // dispatch onBuildData afterwards.
    static void learn(std::initializer_list<const char*> keys) {
        for (const char* key : keys) mdl::learnScience(mdl::current(), key);
    }
    static engine::ui::CheckBox& fire(mvc::View& bed) { return *bed.ui<engine::ui::CheckBox>("CheckWood"); }
};

TEST_F(BedScreenTest, ThePickerShowsTheHourOfWaking) {
    struct Case {
        double hour;
        int hours;
        const char* shown;
    };
    // The hour wraps at midnight and the minutes are dropped: 23:40 + 1 h is 0:40 and shows 0,
    // 15:10 + 10 h is 1:10 and shows 1, and 14 + 10 shows 0, not 24.
    for (const Case c : {Case{23 + 40.0 / 60, 1, "0"}, Case{15 + 10.0 / 60, 10, "1"}, Case{20, 6, "2"},
                         Case{14, 10, "0"}, Case{6, 1, "7"}}) {
        mdl::current().time.hour = c.hour;
        auto& bed = open<views::SleepView>("Sleep.SleepView");
        // The picker opens at one hour, so one tap fewer than the hours wanted is needed.
        more(bed, c.hours - 1);
        EXPECT_EQ(label(bed, "Num"), c.shown) << c.hour << " + " << c.hours;
        EXPECT_EQ(bed.ui<engine::ui::Label>("Time_0")->string(), c.shown);
        // Closing the bed makes the next case open a new one, with the picker back at one hour and
        // the new time of day.
        main->closeDialog("Sleep.SleepView");
    }
}

TEST_F(BedScreenTest, GainsFollowHoursAndBedAndStopAtAHundred) {
    mdr::setLanguage("en");
    auto& bed = open<views::SleepView>("Sleep.SleepView");
    EXPECT_EQ(bed.ui<engine::ui::Label>("Text_13")->string(), "Bed");
    // One hour in the plain bed gives 10, the base for the larger numbers below.
    EXPECT_NE(gains(bed, "itemGet_1").find(" 10<"), std::string::npos) << gains(bed, "itemGet_1");
    EXPECT_EQ(gains(bed, "itemGet"), gains(bed, "itemGet_1")) << "both names get the preview";
    learn({"bed_1", "bed_2"});
    event::dispatch(event::onBuildData);
    // The picker keeps its value over the event, so the taps add up: 1 + 3 = 4 hours here, then 4
    // + 6 = 10 after the next two beds.
    more(bed, 3);  // 4 hours in a bed of x2: stamina 10 x 8
    EXPECT_NE(gains(bed, "itemGet_1").find(" 80<"), std::string::npos) << gains(bed, "itemGet_1");
    learn({"bed_3", "bed_4"});
    event::dispatch(event::onBuildData);
    more(bed, 6);  // 10 hours x3: 300 shows as 100
    const std::string shown = gains(bed, "itemGet_1");
    EXPECT_NE(shown.find(" 100<"), std::string::npos) << shown;
    // The uncapped product, 10 x 10 x 3, must not appear anywhere in the text either.
    EXPECT_EQ(shown.find("300"), std::string::npos) << shown;
    // Lets one frame pass before the buttons are read.
    advance(1.0 / 60);
    EXPECT_EQ(buttons(bed), std::vector<std::string>{"Sleep"}) << "no level up above the top bed";
}

TEST_F(BedScreenTest, ALevelUpFinishedWithTheScreenOpenShowsTheNewBed) {
    learn({"bed_1", "bed_2"});
    // The materials are given before the screen opens, so the upgrade can be confirmed.
    give("bag", "silk", 2);
    give("bag", "fur", 10);
    auto& bed = open<views::SleepView>("Sleep.SleepView");
    more(bed, 3);
    bed.onUpgrade();
    auto* confirm = main->findDialog("Dialog.UpdateDialog");
    ASSERT_NE(confirm, nullptr);
    advance(living_test::kFade);
    tap(*confirm->ui("btnOK"));
    ASSERT_NE(overlay(), nullptr) << "the level's hours pass behind the wait overlay";
    advance(living_test::kLongestWait);
    // The test sends no event after the level-up, so the new numbers below have to come from the
    // screen's own update.
    EXPECT_TRUE(mdl::checkScience(mdl::current(), "bed_3"));
    // Four hours in a bed of x2.5, the picker untouched: stamina 100, health 20.
    EXPECT_NE(gains(bed, "itemGet_1").find(" 100<"), std::string::npos) << gains(bed, "itemGet_1");
    EXPECT_NE(gains(bed, "itemGet_1").find(" 20<"), std::string::npos) << gains(bed, "itemGet_1");
}

TEST_F(BedScreenTest, ThePlainBedNeverLightsAFire) {
    give("bag", "wood", 10);
    auto& bed = open<views::SleepView>("Sleep.SleepView");
    EXPECT_FALSE(fire(bed).isSelected()) << "the layout's switch is turned off";
    EXPECT_FALSE(bed.ui("PanelNormal")->isVisible());
    bed.onSleep();
    advance(living_test::kLongestWait);
    // A lit fire would have burned wood over the sleep, so the full ten show that none was lit.
    EXPECT_EQ(held("bag", "wood"), 10);
}

TEST_F(BedScreenTest, TheFireCapsTheHoursByTheWoodAndSaysSoOnlyWhenTapped) {
    learn({"heatedBed"});
    give("bag", "wood", 3);
    auto& bed = open<views::SleepView_Need>("Sleep.SleepView_Need");
    EXPECT_FALSE(fire(bed).isSelected()) << "every opening starts without the fire";
    more(bed, 6);
    // Without the fire the wood sets no limit: 1 + 6 = 7 hours, though there are only 3 pieces.
    ASSERT_EQ(picker(bed).getValue(), 7);
    tap(fire(bed));
    EXPECT_TRUE(fire(bed).isSelected());
    EXPECT_EQ(picker(bed).getValue(), 3) << "the wood lasts three hours";
    // Wood held against wood needed: three hours at one piece an hour use all 3. With the fire off
    // the need drops to 0.
    EXPECT_NE(bed.ui<customNodes::RichText>("Require")->parsingString().find("3/3"), std::string::npos);
    tap(fire(bed));
    // Turning the fire off leaves the value at 3. The step to 4 works only if the limit set by the
    // wood is gone.
    more(bed, 1);
    EXPECT_EQ(picker(bed).getValue(), 4) << "off, the maximum is 10 again";
    EXPECT_NE(bed.ui<customNodes::RichText>("Require")->parsingString().find("3/0"), std::string::npos);

    // Three hours by the fire burn the wood; the switch then turns itself off, silently.
    picker(bed).setValue(3);
    tap(fire(bed));
    // Taken after the tap, so that only toasts from the sleep and the switch turning off would
    // raise the count.
    const size_t before = toasts().size();
    bed.onSleep();
    advance(living_test::kLongestWait);
    EXPECT_EQ(held("bag", "wood"), 0);
    EXPECT_FALSE(fire(bed).isSelected());
    EXPECT_EQ(toasts().size(), before) << "no toast without a tap";
    EXPECT_NE(main->findDialog("Sleep.SleepView_Need"), nullptr) << "the bed stays open";

    // Tapped without wood: off again at once, with the toast.
    tap(fire(bed));
    EXPECT_FALSE(fire(bed).isSelected());
    ASSERT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), lang::get(*staticData::get().value.message.find("nowood")));
}

TEST_F(BedScreenTest, WoodGoneBehindTheOpenScreenTurnsTheFireOffOrRefusesTheSleepAloud) {
    learn({"heatedBed"});
    give("bag", "wood", 6);
    auto& bed = open<views::SleepView_Need>("Sleep.SleepView_Need");
    picker(bed).setValue(3);
    tap(fire(bed));
    ASSERT_TRUE(fire(bed).isSelected());
    const std::string nowood = lang::get(*staticData::get().value.message.find("nowood"));

    // Dropped from the bag panel beside it: the screen follows and the fire goes out.
    mdl::useItem(mdl::current(), "bag", "wood", 4);
    // The model call alone does not reach the screen; this event makes it count the wood again. 6
    // - 4 = 2 pieces bring the three hours down to two.
    event::dispatch(event::onItemChange);
    EXPECT_EQ(picker(bed).getValue(), 2) << "what is left lasts two hours";
    // The last two pieces go, and with nothing left to burn the switch itself turns off instead of
    // the hours dropping to zero.
    mdl::useItem(mdl::current(), "bag", "wood", 2);
    event::dispatch(event::onItemChange);
    EXPECT_FALSE(fire(bed).isSelected());

    // Gone without a word to the screen: Sleep is refused, and says why.
    give("bag", "wood", 2);
    picker(bed).setValue(2);
    tap(fire(bed));
    ASSERT_TRUE(fire(bed).isSelected());
    // Empties the bag without an event, so the switch still shows a lit fire. The sleep has to
    // look at the bag itself.
    mdl::current().box["bag"].things.clear();
    const double hour = mdl::current().time.hour;
    const size_t before = toasts().size();
    bed.onSleep();
    // Waits as long as a real sleep could take, so an unchanged hour means that it was refused and
    // not merely still running.
    advance(living_test::kLongestWait);
    EXPECT_EQ(mdl::current().time.hour, hour) << "no hours pass";
    ASSERT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), nowood);
}

}  // namespace
