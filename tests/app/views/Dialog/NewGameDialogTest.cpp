// The restart dialog: Cancel and close leave the saved game alone, OK starts a
// new game at once, its texts follow the language.

#include <gtest/gtest.h>

#include "app/models/staticData/StaticData.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/Dialog/NewGameDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/FlowStage.h"

namespace {

// Checks the restart dialog on the cover scene against a stored game that the setup has written.
// Each test opens the dialog, waits out its fade and taps real buttons. Giving up must leave the
// store and the scene as they were, while OK must replace both the scene and the game in memory.
constexpr const char* kRestart = "Dialog.NewGameDialog";

class NewGameDialogTest : public flow_test::FlowStage {
protected:
    // Saves a game named "Ann", leaves it and builds the application again, so that the cover
    // meets a stored save. The name is the mark by which a fresh game is told from the old one.
    // The save must come before the exit.
    void SetUp() override {
        FlowStage::SetUp();
        startGame();
        mdl::current().playerName = "Ann";
        ctr::init::saveGame();
        ctr::init::exit();
        makeGame();
        cover = std::dynamic_pointer_cast<scenes::CoverScene>(app->enterScene("CoverScene"));
        ASSERT_TRUE(cover);
    }
    // Waits for the full fade, so that later taps and opacity readings start from a settled
    // dialog.
    views::NewGameDialog* open() {
        auto* d = dynamic_cast<views::NewGameDialog*>(cover->showTopDialog(kRestart).get());
        advance(flow_test::kFade);
        return d;
    }
    std::shared_ptr<scenes::CoverScene> cover;
};

TEST_F(NewGameDialogTest, CancelAndCloseStartNothingAndLeaveTheSave) {
    const std::string stored = store.get("SAVE_DATA");
    for (const char* button : {"btnCancel", "btnClose"}) {
        auto* d = open();
        // The dialog may be destroyed when its fade ends, so the last check goes through a weak
        // pointer and accepts either a dead node or a detached one.
        std::weak_ptr<engine::Node> weak = d->nodePtr();
        tapAt({540, 100});
        EXPECT_NE(cover->findDialog(kRestart), nullptr) << "the dim does nothing";
        tap(*d->ui(button));
        EXPECT_EQ(cover->findDialog(kRestart), nullptr) << button;
        // A second tap while it fades does not start the fade-out over again.
        advance(0.1);
        // Closing takes the dialog off the scene's list at once, but its node fades on. One frame
        // after the second tap the opacity must be lower than here; a restarted fade would have
        // raised it.
        const int faded = d->ui("Panel_1")->opacity();
        tap(*d->ui(button));
        advance(1.0 / 60);
        EXPECT_LT(d->ui("Panel_1")->opacity(), faded) << button;
        // With the 0.1 s above this completes one fade length, so a fade prolonged by the second
        // tap would leave the node attached.
        advance(flow_test::kFade - 0.1);
        EXPECT_TRUE(weak.expired() || !weak.lock()->parent()) << button;
        EXPECT_EQ(util::getScene(), cover.get());
        EXPECT_EQ(store.get("SAVE_DATA"), stored);
    }
}

TEST_F(NewGameDialogTest, OkStartsANewGameWithoutAnotherQuestion) {
    auto* d = open();
    tap(*d->ui("btnOK"));
    // No time passes after the tap, so the change of scene has to happen within it.
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_FALSE(mdl::current().playerName.has_value());
}

TEST_F(NewGameDialogTest, ItsTextsFollowTheLanguage) {
    auto* d = open();
    for (const char* language : {"en", "tn"}) {
        mdr::setLanguage(language);
        EXPECT_EQ(d->ui<engine::ui::Label>("Desc")->string(), staticData::ui().get("newgame_desc", language));
        EXPECT_EQ(d->ui<engine::ui::Button>("btnOK")->titleText(), staticData::ui().get("ok", language));
        EXPECT_EQ(d->ui<engine::ui::Button>("btnCancel")->titleText(),
                  staticData::ui().get("cancel", language));
    }
}

}  // namespace
