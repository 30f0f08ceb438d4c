// The build confirmation: its cost lines (have/need over the bag and the
// storage bin, 999 at most, red where short), the hours, the dimmed button
// that answers with a toast, building, closing and the language.

#include <gtest/gtest.h>

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Home/HomeItem.h"
#include "engine/ui/Label.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// Drives the build confirmation through real taps on a home screen with a new game. The fixture
// opens the dialog from a tile and reads its labels and button back, and the tests then compare
// them with the static building row, the save and the list of opened screens. Stock has to be
// given before a dialog is opened, since the cost lines are read right after opening. Time moves
// on through game->advance, so fades, toasts and the wait are checked after a step of it.
constexpr engine::Color3B kGray{119, 119, 119};

class BuildInformationTest : public HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        newGame();
        game->advance(0.5);
    }
    // Taps a tile and answers the confirmation it opened.
    views::BuildInformation& open(const std::string& key) {
        // The key must belong to an existing tile, because the result of tile() is dereferenced at
        // once.
        tap(button(*tile(key)));
        auto* dialog = game->dialog<views::BuildInformation>(views::BuildInformation::kScreen);
        // Throws because the ASSERT macros need a function returning void and this one returns a
        // reference; the test then fails with this message.
        if (!dialog) throw std::logic_error("no build confirmation opened");
        // Kept as a weak pointer, so the fixture does not prolong the dialog's life and onScreen()
        // can see it go.
        opened_ = dialog->weak_from_this();
        return *dialog;
    }
    // Returns the rich text's source with its colour markup, which is why tests can search it for
    // kShortColor as well as for counts such as 0/2.
    static std::string need(views::BuildInformation& d) {
        return d.ui<customNodes::RichText>("BuildNeed")->parsingString();
    }
    static std::string text(views::BuildInformation& d, const char* name) {
        return d.ui<engine::ui::Label>(name)->string();
    }
    static engine::ui::Button& build(views::BuildInformation& d) {
        return *d.ui<engine::ui::Button>("btnBuild");
    }
    // Looks the text up in the static message table and in the current language, so the expected
    // toast holds in whichever language is active. The key must exist in the table.
    static std::string message(const char* key) {
        return lang::get(*staticData::get().value.message.find(key));
    }
    // Whether the dialog opened last is still on screen (a closed one is destroyed).
    bool onScreen() const {
        // Locking keeps the dialog alive while its parent is read. A dialog that still exists but
        // has left the tree also counts as closed.
        auto alive = opened_.lock();
        return alive && alive->parent();
    }

    std::weak_ptr<engine::Node> opened_;
};

TEST_F(BuildInformationTest, AShortCostShowsRedLinesAndTheDimmedButtonAnswersWithAToast) {
    views::BuildInformation& bed = open("sleepPlace");  // bark 2, none held
    const auto& row = *staticData::get().building.find("sleepPlace");
    EXPECT_EQ(text(bed, "Text_13"), lang::get(*row.name));
    EXPECT_EQ(text(bed, "BuildDesc"), lang::get(*row.desc));
    EXPECT_NE(need(bed).find(mdl::kShortColor), std::string::npos);
    EXPECT_NE(need(bed).find("0/2"), std::string::npos) << need(bed);
    EXPECT_EQ(bed.ui<customNodes::RichText>("BuildTime")->parsingString(),
              "4 " + lang::get(*staticData::ui().text("hourDesc")));
    EXPECT_EQ(text(bed, "xiaohao"), lang::get(*staticData::ui().text("consume")));
    EXPECT_EQ(text(bed, "Time"), lang::get(*staticData::ui().text("time")));
    // Two separate states: bright is the look, enabled is whether taps arrive. The toast below
    // depends on the button staying enabled while dimmed.
    EXPECT_FALSE(build(bed).isBright());
    EXPECT_TRUE(build(bed).isEnabled()) << "dimmed, still tappable";
    EXPECT_EQ(build(bed).titleColor(), kGray);
    EXPECT_EQ(build(bed).titleText(), lang::get(*staticData::ui().text("build")));

    tap(build(bed));
    game->advance(0.5);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), message("notenough"));
    EXPECT_TRUE(onScreen()) << "the dialog stays";
    // An own flag that was never set counts as not built.
    EXPECT_FALSE(game->save().building["sleepPlace"].own.value_or(false));

    // A tap on the darkened backdrop does nothing either.
    tap(*bed.ui("BG"));
    game->advance(0.5);
    EXPECT_TRUE(onScreen());
}

TEST_F(BuildInformationTest, LinesCountTheBagAndTheBinAndStopAt999) {
    give("bag", "wood", 6);
    give("bigBox", "wood", 6);
    // Together with the bag this makes 12 wood against 10 and 1200 parts against 5. The part line
    // is capped in display and reads 999/5, the wood line reads 12/10.
    give("bigBox", "part", 1200);
    views::BuildInformation& pit = open("cooker");  // wood 10, part 5
    EXPECT_EQ(need(pit).find(mdl::kShortColor), std::string::npos) << need(pit);
    EXPECT_NE(need(pit).find("12/10"), std::string::npos) << need(pit);
    EXPECT_NE(need(pit).find("999/5"), std::string::npos) << need(pit);
    EXPECT_TRUE(build(pit).isBright());
}

TEST_F(BuildInformationTest, BuildingPaysAtOnceClosesAndTheTileBrightensAfterTheHours) {
    give("bag", "wood", 4);
    give("bigBox", "wood", 20);
    views::BuildInformation& bin = open("bigBox");  // wood 12
    tap(build(bin));
    tap(build(bin));  // a second tap while it fades out must not build (and pay) again
    // The two checks pin the balance exactly: 24 wood less 12 leaves 12, so 12 can be paid and 13
    // cannot. Paying twice would leave 0 and fail the first one.
    EXPECT_EQ(mdl::checkRequireAll(game->save(), {{"wood", 12}}), 1) << "paid once, at once";
    EXPECT_EQ(mdl::checkRequireAll(game->save(), {{"wood", 13}}), 0);
    EXPECT_EQ(game->scene().opened.back(), "top:Dialog.WaitDialog");
    EXPECT_FALSE(button(*tile("bigBox")).isBright()) << "owned only when the hours have passed";
    game->advance(0.2);
    EXPECT_FALSE(onScreen()) << "faded out in 12 frames";
    // Lets the wait run out; the ownership flag, the bright tile and the newly visible
    // scienceTable are expected only after it.
    game->advance(1);
    EXPECT_TRUE(game->save().building["bigBox"].own.value_or(false));
    EXPECT_TRUE(button(*tile("bigBox")).isBright());
    EXPECT_TRUE(tile("scienceTable")->isVisible());
}

TEST_F(BuildInformationTest, TheCloseButtonFadesOutAndPaysNothing) {
    give("bag", "bark", 2);
    views::BuildInformation& bed = open("sleepPlace");
    tap(*bed.ui("btnClose"));
    game->advance(0.25);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(mdl::checkRequireAll(game->save(), {{"bark", 2}}), 1);
    // The confirmation is still the last screen opened, which shows that closing started no build.
    EXPECT_EQ(game->scene().opened.back(), "top:Dialog.BuildInformation") << "no wait overlay";
}

TEST_F(BuildInformationTest, ALanguageChangeRewritesTheBuildingsTexts) {
    views::BuildInformation& bed = open("sleepPlace");
    const auto& row = *staticData::get().building.find("sleepPlace");
    // Remembered because the language is global and outlives the dialog; the loop at the end steps
    // through the languages until this one is back.
    const std::string before = lang::current();
    lang::next();
    ASSERT_NE(lang::current(), before);
    // Read with no advance in between, so the open dialog must rewrite its labels during the
    // language change itself.
    EXPECT_EQ(text(bed, "Text_13"), lang::get(*row.name));
    EXPECT_EQ(text(bed, "BuildDesc"), lang::get(*row.desc));
    EXPECT_EQ(text(bed, "xiaohao"), lang::get(*staticData::ui().text("consume")));
    while (lang::current() != before) lang::next();
}

}  // namespace
