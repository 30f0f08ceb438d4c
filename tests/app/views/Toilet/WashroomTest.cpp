// The washroom and its marsh-gas tank in the main scene: relieving with its
// cool-down, what a full bag and a running cool-down answer, and the tank built
// with its dialog open, after which it takes stacks from the bag.

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Time.h"
#include "app/models/gameData/Science.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Toilet/ToiletItem.h"
#include "app/views/Toilet/ToiletView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/LivingStage.h"

namespace {

// Fixture for the washroom tests. English is set after entering because several checks compare
// literal English texts, while toasts are compared through message(), which takes them from the
// design tables.
class WashroomTest : public living_test::LivingStage {
protected:
    void SetUp() override {
        LivingStage::SetUp();
        enter();
        mdr::setLanguage("en");
    }
    static std::string message(const char* key) {
        return lang::get(*staticData::get().value.message.find(key));
    }
    // Returns a reference into the save, so a test can both read the remaining hours and set them.
    // The box and its cool-down value must exist, as both are dereferenced unchecked.
    static double& cooldown() { return *mdl::findBox(mdl::current(), "shit")->cd; }
    static std::string labelOf(mvc::View& view, const char* name) {
        return view.ui<engine::ui::Label>(name)->string();
    }
};

TEST_F(WashroomTest, RelievingStartsTheCooldownWhichDimsTheButtonUntilItRunsOut) {
    auto& washroom = open<views::ToiletView>("Toilet.ToiletView");
    auto& relieve = *washroom.ui<engine::ui::Button>("btnShit");
    EXPECT_EQ(labelOf(washroom, "cooldown"), "");
    EXPECT_TRUE(relieve.isBright());
    EXPECT_EQ(washroom.ui<engine::ui::Label>("Text_13")->string(), "Washroom");
    tap(relieve);
    ASSERT_NE(overlay(), nullptr) << "an hour behind the overlay";
    // The model already stands at 47 while the overlay is up. The bag, the label and the dimmed
    // button are checked after the 0.3 s that follow.
    EXPECT_EQ(cooldown(), 47);
    advance(0.3);
    EXPECT_EQ(held("bag", "shit"), 4);
    EXPECT_EQ(labelOf(washroom, "cooldown"), "(ready in 47 h)");
    EXPECT_FALSE(relieve.isBright());
    EXPECT_EQ(relieve.titleColor(), (engine::Color3B{119, 119, 119}));

    tap(relieve);  // dimmed, still tappable
    EXPECT_EQ(toasts().back(), message("notshit"));
    EXPECT_EQ(overlay(), nullptr) << "no time passes";

    // With half an hour left, four hours later the cool-down stands below zero and relieving is back.
    cooldown() = 0.5;
    // Time is added to the model directly, so the rebuild event is sent by hand to make the open
    // view read it again. 0.5 - 4 leaves -3.5: the value is not held at zero, and ready therefore
    // means zero or below, not exactly zero.
    ctr::player::addTime(4, std::nullopt, {});
    event::dispatch(event::onBuildData);
    EXPECT_EQ(cooldown(), -3.5);
    EXPECT_TRUE(relieve.isBright());
    EXPECT_EQ(labelOf(washroom, "cooldown"), "");
    EXPECT_EQ(relieve.titleColor(), (engine::Color3B{70, 47, 14}));
}

TEST_F(WashroomTest, AFullBagTakesDungOnlyOntoAStackItHolds) {
    auto& washroom = open<views::ToiletView>("Toilet.ToiletView");
    mdl::ItemBox& bag = *mdl::findBox(mdl::current(), "bag");
    bag.things.clear();
    // Fills every place with a stack of its own, each with a different sequence number, so that
    // nothing can be added except onto a stack of the same item.
    for (int i = 0; i < bag.size; ++i) bag.things.push_back({"pickaxe", 1, 1000 + i, std::nullopt});
    tap(*washroom.ui("btnShit"));
    EXPECT_EQ(toasts().back(), message("bagfull"));
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(cooldown(), 0) << "refused: the cool-down does not start";

    // Replacing the last stack keeps the bag full but gives the dung a stack to join: 1 held plus
    // the 4 that relieving yields makes 5.
    bag.things.back() = {"shit", 1, 2000, std::nullopt};
    tap(*washroom.ui("btnShit"));
    advance(0.3);
    EXPECT_EQ(held("bag", "shit"), 5) << "the dung joined the stack";
}

// Keeps the same dialog open from the first look to the finished tank, because it has to change
// from the building panel to the cells panel by itself. The washroom button behind it changes its
// title too.
TEST_F(WashroomTest, TheTankBuiltWithItsDialogOpenTurnsToItsCellsAndTakesBagStacks) {
    auto& washroom = open<views::ToiletView>("Toilet.ToiletView");
    EXPECT_EQ(washroom.ui<engine::ui::Button>("btnOK")->titleText(), "Expand");
    give("bag", "wood", 60);
    tap(*washroom.ui("btnOK"));
    auto* tank = dynamic_cast<views::ToiletItem*>(main->findDialog("Toilet.ToiletItem"));
    ASSERT_NE(tank, nullptr);
    advance(living_test::kFade);
    auto& build = *tank->ui<engine::ui::Button>("btnOK");
    // parsingString() is the text with its markup, so the check searches for the held/needed pair
    // instead of comparing the whole string.
    EXPECT_NE(tank->ui<customNodes::RichText>("Require")->parsingString().find("60/100"), std::string::npos);
    EXPECT_EQ(labelOf(*tank, "Time"), "4");
    EXPECT_FALSE(build.isBright()) << "short of wood";
    EXPECT_TRUE(tank->ui("Panel_update")->isVisible());
    EXPECT_FALSE(tank->ui("Panel_MarshGas")->isVisible());
    tap(build);
    EXPECT_EQ(toasts().back(), message("notenough"));

    // 60 and 40 make exactly the 100 needed, so an amount equal to the cost is enough. The button
    // has to brighten without the test sending a rebuild event.
    give("bag", "wood", 40);
    EXPECT_TRUE(build.isBright());
    tap(build);
    ASSERT_NE(overlay(), nullptr);
    advance(living_test::kLongestWait);
    EXPECT_TRUE(mdl::checkScience(mdl::current(), "marshGasTank"));
    EXPECT_FALSE(tank->ui("Panel_update")->isVisible());
    EXPECT_TRUE(tank->ui("Panel_MarshGas")->isVisible());
    EXPECT_NE(main->findDialog("Bag.BagView"), nullptr) << "the bag panel opened beside it";
    EXPECT_EQ(washroom.ui<engine::ui::Button>("btnOK")->titleText(), "Marsh Gas Pit");

    // A bag stack offered to the tank is taken into its input cells.
    give("bag", "veg", 3);
    // Starts as false, so the check also fails if nobody answers the event. The answer arrives
    // through the callback during dispatch, before any item moves.
    bool answered = false;
    views::GiveAnswer answer = [&](bool canGive, std::optional<std::string>) { answered = canGive; };
    event::dispatch(event::onCheckGive, answer);
    EXPECT_TRUE(answered);
    // The give event takes a position counted from 1, hence the added one: a stack at index 0 is
    // sent as 1. Zero would mean that no such stack was found.
    int pos = 0;
    const auto& things = mdl::findBox(mdl::current(), "bag")->things;
    for (size_t i = 0; i < things.size(); ++i)
        if (things[i].key == "veg") pos = static_cast<int>(i) + 1;
    event::dispatch(event::onGiveItem, pos);
    EXPECT_EQ(held("marshGasTank", "veg"), 3);
    EXPECT_EQ(held("bag", "veg"), 0);
}

}  // namespace
