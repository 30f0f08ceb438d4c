// The resource update screen: the progress text and bar, and the return to the
// cover when the update is over, fails, or the player taps.

#include <gtest/gtest.h>

#include "app/scenes/CoverScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/util/EventIds.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "support/screens/FlowStage.h"

namespace {

using engine::UpdateEventKind;

// Checks the update screen by feeding it update reports directly and reading its text, its bar and
// the running scene. Progress is shown as a percentage with one decimal, so 12.34 reads "12.3%". A
// finished, needless or failed update leads back to the cover, and so does a tap, after which
// later reports reach the cover instead. The scene changes are checked without advancing time, so
// they have to happen within the report or tap itself.
TEST(LoadingPercentTest, OneDecimalAndAPercentSign) {
    for (auto [p, text] : {std::pair{37.5, "37.5%"}, {0.0, "0.0%"}, {100.0, "100.0%"}, {12.34, "12.3%"}})
        EXPECT_EQ(scenes::LoadingScene::percentText(p), text);
}

class LoadingSceneTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        makeGame();
        loading = std::dynamic_pointer_cast<scenes::LoadingScene>(app->enterScene("LoadingScene"));
        // A wrong scene type ends the set-up here, and GoogleTest then skips the test body, which
        // uses loading unchecked.
        ASSERT_TRUE(loading);
    }
    std::string label() const { return loading->ui<engine::ui::Label>("LoadText")->string(); }
    static void report(UpdateEventKind kind, double percent = 0) {
        ctr::updator::onUpdaterEvent({kind, percent, {}, {}});
    }

    // Keeps the screen's object alive after the cover has replaced it.
    std::shared_ptr<scenes::LoadingScene> loading;
};

TEST_F(LoadingSceneTest, ProgressShowsAsTextAndBarUntilTheUpdateIsOver) {
    EXPECT_EQ(loading->ui<engine::ui::Label>("Version")->string().rfind("Ver ", 0), 0u);
    // Dialogs open in the top layer, drawn above the bar and the version.
    loading->showTopDialog("Dialog.ContinueDialog");
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{"Dialog.ContinueDialog"});
    // The last child is drawn on top, so the dialog layer has to be the final one under the root.
    EXPECT_EQ(loading->ui("DialogTop"), loading->getResourceUI()->root()->children().back().get());
    report(UpdateEventKind::NewVersionFound);
    EXPECT_EQ(label(), "0.0%") << "a report before any progress";
    report(UpdateEventKind::Progress, 37.5);
    EXPECT_EQ(label(), "37.5%");
    EXPECT_FLOAT_EQ(loading->ui<engine::ui::LoadingBar>("Loading")->percent(), 37.5f);
    EXPECT_EQ(util::getScene(), loading.get());
    report(UpdateEventKind::Finished, 100);
    auto* cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->ui("btnUpdate")->isVisible()) << "the last report found no new version";
}

TEST_F(LoadingSceneTest, NothingToDoOrAnErrorAsTheFirstReportReturnsToTheCover) {
    for (UpdateEventKind kind : {UpdateEventKind::AlreadyUpToDate, UpdateEventKind::ManifestFailed}) {
        // The first pass still stands on the loading screen from SetUp; the second starts on the
        // cover, where the first report led, and has to go back.
        if (!sceneAs<scenes::LoadingScene>()) app->enterScene("LoadingScene");
        report(kind);
        EXPECT_NE(sceneAs<scenes::CoverScene>(), nullptr) << int(kind);
    }
}

TEST_F(LoadingSceneTest, ATapReturnsAtOnceAndTheBackKeyDoesNothing) {
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(util::getScene(), loading.get());
    // Unlike on the cover, the key opens no question about quitting.
    EXPECT_EQ(loading->findDialog("Dialog.ContinueDialog"), nullptr);
    tapAt({540, 1500});
    auto* cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    // The update goes on: its later reports only move the cover's Update button.
    report(UpdateEventKind::NewVersionFound);
    EXPECT_TRUE(cover->ui("btnUpdate")->isVisible());
    report(UpdateEventKind::Finished, 100);
    // The end of the update must not enter a second cover: the running scene is still the very
    // object the tap led to.
    EXPECT_EQ(util::getScene(), cover);
    EXPECT_FALSE(cover->ui("btnUpdate")->isVisible());
}

}  // namespace
