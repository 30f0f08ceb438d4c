// The status bar's information dialogs in the main scene (time, temperature,
// state), the first-map warning and the opening story: what they show in either
// language, how their tabs refill, what their veils keep away, how they close.

#include "CustomNodes/RichText.h"
#include "app/models/romData/SettingsSave.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Dialog/DaiRuDialog.h"
#include "app/views/Dialog/StatueDialog.h"
#include "app/views/Dialog/TempItem.h"
#include "app/views/Dialog/TimeDialog.h"
#include "app/views/Dialog/TimeItem.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/LivingStage.h"

namespace {

// Fixture whose tests start with the main scene already entered. A test opens a dialog through
// `main`, moves the clock with advance, taps widgets, and then reads labels, visibility or the
// names of the views on a layer. Closing usually takes a fade, so time has to pass before a layer
// can be expected to be empty.
class InfoDialogsTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        enter();
    }
    // The rows come in list order as raw pointers that the list owns, so they must not be kept
    // across a refill. An item that is not a view would show up as a null entry.
    static std::vector<mvc::View*> rows(mvc::View& dialog) {
        std::vector<mvc::View*> found;
        for (const auto& item : dialog.ui<engine::ui::ListView>("List")->items())
            found.push_back(dynamic_cast<mvc::View*>(item.get()));
        return found;
    }
    // The name must be that of a Label in the view, because the result is used without a null
    // test.
    static std::string labelOf(mvc::View& view, const char* name) {
        return view.ui<engine::ui::Label>(name)->string();
    }
    // Counts by screen name and ignores which callback was clicked: the comparison adds 1 for a
    // match and 0 otherwise.
    int clicksOf(const std::string& screen) const {
        int n = 0;
        for (const auto& [s, callback] : app->clicks) n += s == screen;
        return n;
    }
};

TEST_F(InfoDialogsTest, TemperatureBandsReadCelsiusOrInEnglishFahrenheit) {
    struct Case {
        const char* language;
        std::vector<std::string> readings;
    };
    // English shows the same bands converted: 24°C is 75.2°F and reads 75, and -6°C is 21.2°F and
    // reads 21. Each of the seven leaves a fraction of .2, which the reading drops. "tn" keeps
    // Celsius like "cn".
    const std::vector<Case> cases{
        {"cn", {"24°C", "34°C", "44°C", "54°C", "14°C", "4°C", "-6°C"}},
        {"en", {"75°F", "93°F", "111°F", "129°F", "57°F", "39°F", "21°F"}},
        {"tn", {"24°C", "34°C", "44°C", "54°C", "14°C", "4°C", "-6°C"}},
    };
    for (const Case& c : cases) {
        mdr::setLanguage(c.language);
        auto dialog = main->showStatueDialog("Dialog.TempDialog");
        std::vector<std::string> readings;
        for (mvc::View* row : rows(*dialog)) readings.push_back(labelOf(*row, "Name"));
        EXPECT_EQ(readings, c.readings) << c.language;
        // Three rows are sampled for colour: the first, at 24°C, is white, the hottest, at 54°C,
        // orange-red, and the coldest, at -6°C, blue.
        EXPECT_EQ(rows(*dialog)[0]->ui("Name")->color(), (engine::Color3B{255, 255, 255}));
        EXPECT_EQ(rows(*dialog)[3]->ui("Name")->color(), (engine::Color3B{246, 54, 2}));
        EXPECT_EQ(rows(*dialog)[6]->ui("Name")->color(), (engine::Color3B{0, 191, 246}));
        // Looking the description up under "hot" ties the third row, 44°C, to its data record, so
        // a change in row order fails here even if the readings were still right.
        EXPECT_EQ(labelOf(*rows(*dialog)[2], "Desc"), lang::get(*staticData::get().temp.find("hot")->desc));
        main->closeDialog("Dialog.TempDialog");
        // Lets the closing fade pass before the next language opens the same screen again.
        advance(living_test::kFade);
    }
}

TEST_F(InfoDialogsTest, OnlyTheirCloseButtonsCloseThemAndTheTemperatureOneClosesSilently) {
    for (const char* screen : {"Dialog.TimeDialog", "Dialog.TempDialog", "Dialog.StatueDialog"}) {
        auto dialog = main->showStatueDialog(screen);
        advance(living_test::kFade);
        // The veil covers the status bar: its gauges open nothing more.
        tapAt(centreOf(*main->ui("Player_HP")));
        // This tap lands on the dialog's own panel and the next on a fixed point of the screen.
        // Neither may close the dialog.
        tapAt(centreOf(*dialog->ui("Panel_1")));
        tapAt({540, 200});
        // Comparing with a list of exactly one name catches both failures: a dialog that closed
        // and a second one that opened on the layer.
        EXPECT_EQ(viewsIn("DialogStatue"), std::vector<std::string>{screen}) << screen;
        // Forgets whatever the taps above recorded, so that the count below belongs to the close
        // button alone.
        app->clicks.clear();
        tap(*dialog->ui("btnClose"));
        EXPECT_EQ(clicksOf(screen), std::string(screen) == "Dialog.TempDialog" ? 0 : 1) << screen;
        advance(living_test::kFade);
        EXPECT_TRUE(viewsIn("DialogStatue").empty()) << screen << " closed with its fade";
    }
}

TEST_F(InfoDialogsTest, TheTimeDialogsTabsRefillTheListOnlyWhenThePageChanges) {
    mdr::setLanguage("en");
    // The handle returned here is dropped at the end of the statement. The raw pointer stays
    // usable because the scene holds the dialog while it is open.
    auto* dialog = dynamic_cast<views::TimeDialog*>(main->showStatueDialog("Dialog.TimeDialog").get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelOf(*dialog, "Text_13"), "Time");
    auto shownIcons = [&] {
        std::vector<std::string> icons;
        for (mvc::View* row : rows(*dialog)) {
            const bool clock = row->ui("clock")->isVisible();
            const bool season = row->ui("seasonPic")->isVisible();
            // On two booleans "not equal" means exactly one is true, so a row with both pictures
            // fails just as a row with neither does.
            EXPECT_NE(clock, season) << "exactly one picture per row";
            icons.push_back(clock ? "clock" : "season");
        }
        return icons;
    };
    // No tab has been chosen yet, so this also fixes the page the dialog opens on: the three day
    // parts.
    EXPECT_EQ(shownIcons(), (std::vector<std::string>{"clock", "clock", "clock"}));
    EXPECT_EQ(labelOf(*rows(*dialog)[1], "Name"),
              lang::get(*staticData::get().value.time.find("evening")->name));
    dialog->onTabListIndex(views::TimeDialog::kSeasons);
    EXPECT_EQ(shownIcons(), (std::vector<std::string>{"season", "season", "season", "season"}));
    EXPECT_EQ(labelOf(*rows(*dialog)[3], "Name"), "Winter");
    // Kept to compare by address: a refill would replace the row objects, so finding the same
    // pointer afterwards shows that the list was left alone.
    mvc::View* first = rows(*dialog)[0];
    dialog->onTabListIndex(views::TimeDialog::kSeasons);
    EXPECT_EQ(rows(*dialog)[0], first) << "the same tab again rebuilds nothing";
    dialog->onTabListIndex(views::TimeDialog::kDayParts);
    // Three rows and not seven: the four season rows have to be cleared before the day parts are
    // added again.
    EXPECT_EQ(rows(*dialog).size(), 3u);
}

TEST_F(InfoDialogsTest, TheStateDialogNamesItsStateAndFollowsTheLanguage) {
    mdr::setLanguage("cn");
    auto* dialog = dynamic_cast<views::StatueDialog*>(main->showStatueDialog("Dialog.StatueDialog").get());
    ASSERT_NE(dialog, nullptr);
    dialog->setKey("hp");
    const auto& hp = *staticData::get().state.find("hp");
    EXPECT_EQ(labelOf(*dialog, "Text_13"), hp.name->cn);
    EXPECT_EQ(labelOf(*dialog, "Desc"), hp.desc->cn);
    EXPECT_FALSE(dialog->ui("time")->isVisible());
    // The dialog stays open and setKey is not called again, so the new texts can come only from
    // its own reaction to the language change.
    mdr::setLanguage("en");
    EXPECT_EQ(labelOf(*dialog, "Text_13"), hp.name->en);
    EXPECT_EQ(labelOf(*dialog, "Desc"), hp.desc->en);
    EXPECT_EQ(labelOf(*dialog, "hour"), "h");

    // Keyed with the day part (no gauge does so), it shows the part's hours.
    mdl::current().time.hour = 21;
    dialog->setKey("time");
    const auto& evening = *staticData::get().value.time.find("evening");
    EXPECT_EQ(labelOf(*dialog, "Text_13"), evening.name->en);
    EXPECT_TRUE(dialog->ui("time")->isVisible());
    EXPECT_EQ(labelOf(*dialog, "from"), "20");
    EXPECT_EQ(labelOf(*dialog, "to"), "24");
}

TEST_F(InfoDialogsTest, TheWarningClosesAtOnceByEitherButton) {
    // The dialog is opened afresh for each button, since the first press already closes it.
    for (const char* button : {"btnOK", "btnClose"}) {
        mdr::setLanguage("en");
        auto dialog = main->showDialog("Dialog.WarningDialog");
        advance(1.0 / 60);
        EXPECT_EQ(dialog->ui<customNodes::RichText>("Desc2")->parsingString(),
                  lang::get(*staticData::ui().text("warning")));
        EXPECT_EQ(dialog->ui<engine::ui::Button>("btnOK")->titleText(), "OK");
        tapAt({540, 300});
        EXPECT_EQ(viewsIn("DialogBottom"), std::vector<std::string>{"Dialog.WarningDialog"})
            << "a tap beside it";
        tap(*dialog->ui(button));
        // No time is advanced between the tap and this check, so a closing that needed even one
        // frame would fail.
        EXPECT_TRUE(viewsIn("DialogBottom").empty()) << button << ": at once, without a fade";
        // Closing by name a dialog that is already gone must be harmless.
        EXPECT_NO_THROW(main->closeDialog("Dialog.WarningDialog"));
    }
}

TEST_F(InfoDialogsTest, TheStoryUncoversByItselfWaitsForATapAndFollowsTheLanguage) {
    mdr::setLanguage("cn");
    auto* story = dynamic_cast<views::DaiRuDialog*>(main->showTopDialog("Dialog.DaiRuDialog").get());
    ASSERT_NE(story, nullptr);
    auto line = [&] { return story->ui<customNodes::RichText>("story1")->parsingString(); };
    // Searches inside the string instead of comparing it whole, because a parsing string can carry
    // markup around the text.
    EXPECT_NE(line().find(staticData::ui().text("story1")->cn), std::string::npos);
    // A copy: the story's own handle goes with it when it has faded out.
    const auto timeline = story->getResourceUI()->animation();
    engine::Node& curtain = *story->ui("Panel_11");
    EXPECT_FLOAT_EQ(curtain.scaleY(), 0.95f);
    advance(7.5);
    // The curtain shrinks evenly from 0.95 to 0.1, so half-way it stands at (0.95 + 0.1) / 2 =
    // 0.525. Reached after 7.5 seconds, that makes the whole run about 15 seconds.
    EXPECT_NEAR(curtain.scaleY(), 0.525f, 0.01f) << "half-way down";
    mdr::setLanguage("en");
    EXPECT_NE(line().find(staticData::ui().text("story1")->en), std::string::npos);
    EXPECT_EQ(story->ui<engine::ui::Label>("continueAnimation")->string(), "Tap to continue");
    // Brings the total to 15.5 seconds, just past the end of the uncovering.
    advance(8);
    EXPECT_NEAR(curtain.scaleY(), 0.1f, 0.001f);
    EXPECT_FALSE(story->ui("lyMask1")->isVisible());
    EXPECT_TRUE(story->ui("lyMask")->isVisible());
    advance(5);
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Dialog.DaiRuDialog"}) << "it waits for a tap";
    tapAt({540, 960});
    advance(0.5);
    // Half a second after the tap the story is still there but no longer opaque. With the 0.6
    // seconds that follow, the fade has to be over within 1.1 seconds.
    EXPECT_LT(story->ui("BG")->opacity(), 255) << "fading";
    advance(0.6);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
    // Read through the copied handle, because the story has left its layer by now. The timeline
    // must rest exactly on this frame.
    EXPECT_DOUBLE_EQ(timeline->currentFrame(), 960);
}

}  // namespace
