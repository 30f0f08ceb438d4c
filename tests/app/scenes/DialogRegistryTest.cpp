// The main scene's dialog layers and their registry: one entry per screen name,
// a replaced entry staying on screen, closing by name during the close fade,
// the bag panel beside item-taking dialogs and the busy overlay.

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/util/EventIds.h"
#include "packages/mvc/Errors.h"
#include "support/screens/MainSceneStage.h"

namespace {

using main_scene_test::TestBag;
using main_scene_test::TestCharge;

// The close fade of the stand-in dialogs, plus a frame.
constexpr double kFade = 0.2 + 1.0 / 60;

class DialogRegistryTest : public main_scene_test::MainSceneStage {};

// The five calls lead to five different layers, so a screen that opens in the wrong one fails two
// checks: its own layer is empty and another holds too much.
TEST_F(DialogRegistryTest, EachOperationOpensInItsLayer) {
    auto& scene = enter();
    scene.showDialog("Test.Lower");
    scene.showTopDialog("Test.Top");
    scene.showBottom("Bag.BagView");
    scene.showStatueDialog("Test.Status");
    scene.showChargeDialog();
    EXPECT_EQ(viewsIn("DialogBottom"), std::vector<std::string>{"Test.Lower"});
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Test.Top"});
    // The bag is counted instead of comparing the whole list, because this layer may hold other
    // views beside it.
    const auto bottom = viewsIn("Bottom");
    EXPECT_EQ(std::count(bottom.begin(), bottom.end(), "Bag.BagView"), 1);
    EXPECT_EQ(viewsIn("DialogStatue"), std::vector<std::string>{"Test.Status"});
    EXPECT_EQ(viewsIn("DialogCharge"), std::vector<std::string>{"Dialog.ChargeDialog"});
    for (const char* name : {"Test.Lower", "Test.Top", "Bag.BagView", "Test.Status", "Dialog.ChargeDialog"})
        EXPECT_NE(scene.findDialog(name), nullptr) << name;
}

// The registry keeps one entry per name while the layer keeps both views. The second opening takes
// over the name, so closing by name reaches the second view and leaves the first without an entry.
TEST_F(DialogRegistryTest, OpeningANameAgainReplacesTheEntryAndTheFirstStaysOpen) {
    auto& scene = enter();
    auto first = scene.showTopDialog("Test.Top");
    auto second = scene.showTopDialog("Test.Top");
    EXPECT_EQ(viewsIn("DialogTop").size(), 2u);
    EXPECT_EQ(scene.findDialog("Test.Top"), second.get());

    scene.closeDialog("Test.Top");
    advance(kFade);
    ASSERT_EQ(viewsIn("DialogTop").size(), 1u);
    // The remaining child is compared by node, since both views carry the same name and the
    // layer's names alone could not tell which one was closed.
    EXPECT_EQ(scene.ui("DialogTop")->children().front().get(), &first->node());
    EXPECT_EQ(scene.findDialog("Test.Top"), nullptr);
    // Only its own controls close the first one now; the name closes nothing.
    scene.closeDialog("Test.Top");
    // A full fade passes again, so that a close wrongly started on the first view would have had
    // time to remove it.
    advance(kFade);
    EXPECT_EQ(viewsIn("DialogTop").size(), 1u);
}

TEST_F(DialogRegistryTest, ClosingForgetsAtOnceAndANewViewMayOpenDuringTheFade) {
    auto& scene = enter();
    auto old = scene.showDialog("Test.Lower");
    scene.closeDialog("Test.Lower");
    EXPECT_EQ(scene.findDialog("Test.Lower"), nullptr);
    EXPECT_EQ(viewsIn("DialogBottom").size(), 1u) << "the close animation still runs";

    // The new view opens 0.1 s into the 0.2 s fade, while the old one is still in the layer. The
    // next advance brings the total to about 0.32 s, so the old view's fade ends with the new one
    // already registered. That end must remove only the old node: if it cleared the entry by name,
    // the last lookup would find nothing.
    advance(0.1);
    auto fresh = scene.showDialog("Test.Lower");
    EXPECT_NE(fresh, old);
    advance(kFade);
    ASSERT_EQ(viewsIn("DialogBottom").size(), 1u);
    EXPECT_EQ(scene.ui("DialogBottom")->children().front().get(), &fresh->node());
    EXPECT_EQ(scene.findDialog("Test.Lower"), fresh.get());
}

TEST_F(DialogRegistryTest, ADialogThatClosedItselfIsOnlyForgotten) {
    auto& scene = enter();
    auto dialog = scene.showTopDialog("Test.Top");
    dialog->close();
    // The test gives up its own handle, so it is not what keeps the closing dialog alive during
    // the calls below.
    dialog.reset();
    EXPECT_EQ(scene.findDialog("Test.Top"), nullptr);
    // Both closes come before the clock moves, while the dialog is still fading. They must cope
    // with a name that has no entry and must not disturb the close under way.
    scene.closeDialog("Test.Top");
    scene.closeAllDialog();
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
}

TEST_F(DialogRegistryTest, AScreenThatCannotBeMadeChangesNothing) {
    auto& scene = enter();
    // The failure has to come before any change to the registry or the layer; otherwise a name
    // without a view would stay registered.
    EXPECT_THROW(scene.showTopDialog("Dialog.NoSuchDialog"), mvc::ViewNotFound);
    EXPECT_EQ(scene.findDialog("Dialog.NoSuchDialog"), nullptr);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
}

TEST_F(DialogRegistryTest, CloseAllClosesTheBagPanelAndTheBusyOverlayToo) {
    auto& scene = enter();
    scene.showBottom("Bag.BagView");
    scene.showChargeDialog(5);
    scene.showDialog("Test.Loot");
    scene.closeAllDialog();
    // The names are gone before any time passes; the views leave their layers only after the fade
    // below.
    for (const char* name : {"Bag.BagView", "Dialog.ChargeDialog", "Test.Loot"})
        EXPECT_EQ(scene.findDialog(name), nullptr) << name;
    advance(kFade);
    // The tutorial's pointer may stand in the bag layer too.
    const auto bottom = viewsIn("Bottom");
    EXPECT_EQ(std::count(bottom.begin(), bottom.end(), "Bag.BagView"), 0);
    EXPECT_TRUE(viewsIn("DialogCharge").empty());
    EXPECT_TRUE(viewsIn("DialogBottom").empty());
}

TEST_F(DialogRegistryTest, TheBagBesideADialogIsOnePanelWithoutItsMask) {
    auto& scene = enter();
    scene.onBagShowNow(true);
    scene.onBagShowNow(true);
    const auto bottom = viewsIn("Bottom");
    ASSERT_EQ(std::count(bottom.begin(), bottom.end(), "Bag.BagView"), 1);
    auto* bag = dynamic_cast<TestBag*>(scene.findDialog("Bag.BagView"));
    ASSERT_NE(bag, nullptr);
    // One panel holds both mask settings, so the second call reached the panel already open. A
    // replacement would have recorded only its own.
    EXPECT_EQ(bag->masks, (std::vector<bool>{false, false}));

    event::dispatch(event::onBagHide);
    EXPECT_EQ(scene.findDialog("Bag.BagView"), nullptr);
}

TEST_F(DialogRegistryTest, OnlyADelayAboveZeroReachesTheBusyOverlay) {
    auto& scene = enter();
    // NaN compares false with everything, so a test for "above zero" turns it away, while a test
    // that only rejects "zero or less" would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    scene.showChargeDialog();
    EXPECT_EQ(dynamic_cast<TestCharge*>(scene.findDialog("Dialog.ChargeDialog"))->delay, std::nullopt);
    const std::vector<std::pair<double, std::optional<double>>> cases{
        {0.0, std::nullopt}, {-3.0, std::nullopt}, {nan, std::nullopt}, {7.5, 7.5}};
    // The overlay is looked up afresh in each round and is not closed in between. The only delay
    // that passes, 7.5, comes last, so no earlier round can see a value left over from it.
    for (const auto& [given, expected] : cases) {
        scene.showChargeDialog(given);
        auto* overlay = dynamic_cast<TestCharge*>(scene.findDialog("Dialog.ChargeDialog"));
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->delay, expected) << given;
    }
}

}  // namespace
