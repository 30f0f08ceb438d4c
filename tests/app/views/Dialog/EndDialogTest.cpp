// The ending story: the reveal, the skip to its last frame that holds, and the
// closing question whose answers keep the game or end it.

#include <gtest/gtest.h>

#include "app/models/gameData/SaveStore.h"
#include "app/scenes/CoverScene.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/EndDialog.h"
#include "support/screens/FlowStage.h"

namespace {

constexpr const char* kEnd = "Dialog.EndDialog";
constexpr const char* kConfirm = "Dialog.ContinueDialog";

class EndDialogTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        makeGame();
        app->enterScene("MainScene");
        // Written up front so that the closing question has a save to keep or clear;
        // isHasSaveData() then tells the two answers apart.
        ctr::init::saveGame();
        end = std::dynamic_pointer_cast<views::EndDialog>(ctr::screens::host()->showTopDialog(kEnd));
        ASSERT_TRUE(end);
    }
    double frame() const { return end->getResourceUI()->animation()->currentFrame(); }

    // This is a strong reference: the ending stays in memory through its fade for as long as the
    // fixture holds it.
    std::shared_ptr<views::EndDialog> end;
};

TEST_F(EndDialogTest, ATapSkipsToFrame900AndHoldsThereWithoutAsking) {
    advance(1);
    EXPECT_TRUE(end->ui("lyMask1")->isVisible());
    tapAt({540, 960});
    EXPECT_DOUBLE_EQ(frame(), 900);
    EXPECT_TRUE(end->ui("lyMask")->isVisible());
    EXPECT_FALSE(end->ui("lyMask1")->isVisible());
    EXPECT_EQ(ctr::screens::host()->findDialog(kConfirm), nullptr) << "the skip asks nothing";
    // Three more seconds must neither move the animation on nor take the ending off the screen.
    advance(3);
    EXPECT_DOUBLE_EQ(frame(), 900);
    EXPECT_NE(end->node().parent(), nullptr);
}

TEST_F(EndDialogTest, UntouchedTheCurtainUncoversEveryLineAndWaitsAtFrame900) {
    for (int n = 1; n <= 8; ++n) EXPECT_NE(end->ui("endstory" + std::to_string(n)), nullptr) << n;
    // Sixteen seconds are enough for the untouched reveal to reach its last frame, the same one a
    // tap jumps to.
    advance(16);
    EXPECT_DOUBLE_EQ(frame(), 900);
    EXPECT_NEAR(end->ui("Panel_11")->scaleY(), 0.1, 1e-6);
    EXPECT_EQ(ctr::screens::host()->findDialog(kConfirm), nullptr);
}

TEST_F(EndDialogTest, TheChoiceAsksChooseDescWithoutCloseAndTheEndingFadesAway) {
    // Two taps are needed: the first skips to frame 900, the second, on the held frame, opens the
    // question.
    tapAt({540, 960});
    tapAt({540, 960});
    auto* confirm = dynamic_cast<views::ContinueDialog*>(ctr::screens::host()->findDialog(kConfirm));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->key(), "choose_desc");
    EXPECT_FALSE(confirm->ui("btnClose")->isVisible());
    std::weak_ptr<engine::Node> weak = end->nodePtr();
    // Drops the fixture's reference so that the weak pointer can expire; end is null from here on.
    end.reset();
    advance(1.05);
    EXPECT_TRUE(weak.expired() || !weak.lock()->parent());
    // Stay: the game and its save go on.
    tap(*confirm->ui("btnOK"));
    // btnOK answers 1, which leaves the save in place and does not lead to the cover.
    EXPECT_TRUE(mdl::isHasSaveData());
    EXPECT_EQ(sceneAs<scenes::CoverScene>(), nullptr);
}

TEST_F(EndDialogTest, LeavingEndsTheGameClearsTheSaveAndShowsTheCover) {
    tapAt({540, 960});
    tapAt({540, 960});
    auto* confirm = dynamic_cast<views::ContinueDialog*>(ctr::screens::host()->findDialog(kConfirm));
    ASSERT_NE(confirm, nullptr);
    advance(flow_test::kFade);
    // btnCancel answers 0, which here ends the game: the save goes and the running scene becomes
    // the cover.
    tap(*confirm->ui("btnCancel"));
    EXPECT_FALSE(mdl::isHasSaveData());
    auto* cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->ui("btnNewGame")->isVisible()) << "no saved game to continue";
}

}  // namespace
