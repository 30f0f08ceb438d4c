// The level-up confirmation: the next level of a chain with its cost and
// hours, OK that hands over to the opener's listener once, the dimmed OK that
// turns bright again when the cost becomes payable, and the Max state.

#include <gtest/gtest.h>

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Build.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "engine/ui/Label.h"
#include "support/screens/HomeStage.h"

namespace {

using home_test::HomeStage;

// Opens the level-up dialog for a building's chain of levels and follows it from the labels
// through the OK tap to the learned science in the save. The fixture's open() stands in for the
// screens that use the dialog: its listener counts the call and then starts the real update, so a
// test can check both the hand-over and its result. Cost changes reach an open dialog by an event,
// and closing and levelling up need the clock moved on. The two colours tell a payable OK title
// from a dimmed one.
constexpr engine::Color3B kInk{70, 47, 14};
constexpr engine::Color3B kGray{119, 119, 119};

class UpdateDialogTest : public HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        newGame();
        game->advance(0.5);
    }
    // Opens the dialog as the storage bin, bed and well screens do; counts the listener's calls.
    views::UpdateDialog& open(const std::string& chain) {
        auto view = game->scene().showDialog(views::UpdateDialog::kScreen);
        auto* dialog = dynamic_cast<views::UpdateDialog*>(view.get());
        // Throws because the helper returns a reference: gtest's fatal assertions work only in
        // functions that return void.
        if (!dialog) throw std::logic_error("no level-up dialog");
        // Only a weak pointer is kept, so the fixture does not hold a closed dialog alive and
        // onScreen() can notice its end.
        opened_ = dialog->weak_from_this();
        dialog->setKey(chain).setOKListener([this, chain] {
            ++confirmed;
            ctr::player::buildingUpdate(chain);
        });
        return *dialog;
    }
    static std::string text(views::UpdateDialog& d, const char* name) {
        return d.ui<engine::ui::Label>(name)->string();
    }
    static std::string require(views::UpdateDialog& d) {
        // The text with its markup, which is why the tests can look for the colour of a short cost
        // in it.
        return d.ui<customNodes::RichText>("Require")->parsingString();
    }
    static engine::ui::Button& ok(views::UpdateDialog& d) { return *d.ui<engine::ui::Button>("btnOK"); }
    static std::string itemName(const char* key) {
        return lang::get(*staticData::get().item.find(key)->name);
    }

    // Whether the dialog opened last is still on screen (a closed one is destroyed).
    bool onScreen() const {
        // The lock fails once the dialog is destroyed; the parent check covers one that is off the
        // screen but still held by somebody.
        auto alive = opened_.lock();
        return alive && alive->parent();
    }

    int confirmed = 0;
    std::weak_ptr<engine::Node> opened_;
};

TEST_F(UpdateDialogTest, ANewGameShowsTheStorageBinsFirstLevel) {
    views::UpdateDialog& d = open("bigBoxUpdate");
    EXPECT_EQ(text(d, "Text_13"), itemName("bigBoxSize_1"));
    EXPECT_EQ(text(d, "Desc"), lang::get(*staticData::get().item.find("bigBoxSize_1")->desc));
    // Held against needed: a new game has none of the four required.
    EXPECT_NE(require(d).find("0/4"), std::string::npos) << require(d);
    EXPECT_NE(require(d).find(mdl::kShortColor), std::string::npos);
    EXPECT_EQ(text(d, "Time"), "4");
    EXPECT_EQ(text(d, "Text_2_0"), lang::get(*staticData::ui().text("need")));
    EXPECT_EQ(ok(d).titleText(), lang::get(*staticData::ui().text("lvup")));
}

TEST_F(UpdateDialogTest, AShortCostDimsOkWhichTurnsBrightWhenTheCostArrivesWhileOpen) {
    views::UpdateDialog& d = open("bigBoxUpdate");  // wood 4, part 4
    EXPECT_FALSE(ok(d).isBright());
    EXPECT_EQ(ok(d).titleColor(), kGray);
    // Dimmed is not disabled: the tap is taken and answered with the "notenough" message, but the
    // listener is not called.
    tap(ok(d));
    game->advance(0.5);
    EXPECT_EQ(confirmed, 0);
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), lang::get(*staticData::get().value.message.find("notenough")));
    EXPECT_TRUE(onScreen()) << "the dialog stays";

    // The cost is split over bag and bin, so both have to be counted for OK to brighten.
    give("bag", "wood", 4);
    give("bigBox", "part", 4);
    event::dispatch(event::onBuildData);
    EXPECT_EQ(require(d).find(mdl::kShortColor), std::string::npos) << require(d);
    EXPECT_TRUE(ok(d).isBright()) << "bright again once payable";
    EXPECT_EQ(ok(d).titleColor(), kInk);

    tap(ok(d));
    tap(ok(d));  // a second tap while it fades out confirms nothing more
    EXPECT_EQ(confirmed, 1);
    // The scene gives the dialog up at once, while its node stays until the fade is over, hence
    // the separate onScreen() check a quarter of a second later.
    EXPECT_EQ(game->scene().findDialog(views::UpdateDialog::kScreen), nullptr) << "closed through the scene";
    game->advance(0.25);
    EXPECT_FALSE(onScreen());
    game->advance(1);
    EXPECT_TRUE(mdl::checkScience(game->save(), "bigBoxSize_1"));
}

TEST_F(UpdateDialogTest, WithoutAListenerOkDoesNothing) {
    // The cost is payable, so the absent listener is the only thing left to hold OK back. The
    // dialog is opened by hand here because open() would set one.
    give("bag", "wood", 4);
    give("bag", "part", 4);
    auto view = game->scene().showDialog(views::UpdateDialog::kScreen);
    auto& d = dynamic_cast<views::UpdateDialog&>(*view);
    d.setKey("bigBoxUpdate");
    tap(ok(d));
    game->advance(0.5);
    EXPECT_NE(view->node().parent(), nullptr) << "still open";
    EXPECT_FALSE(mdl::checkScience(game->save(), "bigBoxSize_1"));
}

TEST_F(UpdateDialogTest, ConfirmingEachLevelReachesTheChainsEndWhereOkIsDisabled) {
    const auto& chain = *staticData::get().buildingUpdate.find("wellUpdate");
    int levels = 0;
    for (const auto& level : chain) {
        // Opened anew for each level: the dialog picks the first level not yet learned, so the
        // name must step along the chain with the loop.
        views::UpdateDialog& d = open("wellUpdate");
        EXPECT_EQ(text(d, "Text_13"), itemName(level.key.c_str()));
        for (const auto& cost : level.row.require) give("bag", cost.key, cost.amount);
        event::dispatch(event::onBuildData);
        tap(ok(d));
        game->advance(1.5);
        // Fatal, since after a level that was not learned every later name would be off by one.
        ASSERT_TRUE(mdl::checkScience(game->save(), level.key)) << level.key;
        ++levels;
    }
    EXPECT_EQ(confirmed, levels);
    // Pins the length, so that an empty or shortened chain cannot pass with matching counts.
    EXPECT_EQ(levels, 6);

    views::UpdateDialog& d = open("wellUpdate");
    EXPECT_EQ(text(d, "Text_13"), itemName("wellDig_6") + "Max");
    // True for an empty text as well as for one made of spaces alone.
    EXPECT_EQ(require(d).find_first_not_of(' '), std::string::npos) << "no cost lines: " << require(d);
    EXPECT_EQ(text(d, "Time"), "");
    EXPECT_EQ(text(d, "Desc"), lang::get(*staticData::get().item.find("wellDig_6")->desc));
    // Unlike the dimmed OK of a short cost, this one takes no tap at all, so there is no toast
    // either.
    EXPECT_FALSE(ok(d).isEnabled());
    const std::size_t toastsBefore = toasts().size();
    tap(ok(d));
    game->advance(0.5);
    EXPECT_EQ(confirmed, levels) << "a disabled OK ignores taps";
    EXPECT_EQ(toasts().size(), toastsBefore);

    // The dialog stays open during the switch, so its title has to be rewritten in place.
    lang::next();
    EXPECT_EQ(text(d, "Text_13"), itemName("wellDig_6") + "Max")
        << "the mark reads the same in every language";
    lang::prev();

    tap(*d.ui("btnClose"));
    game->advance(0.25);
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(confirmed, levels);
}

}  // namespace
