// A whole run through the real screens, by touches at design coordinates on the
// virtual clock: the cover, a new game's name and profession, home; back to the
// cover; Continue lands at home with the same game.

#include <gtest/gtest.h>

#include "app/models/gameData/SaveJson.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/Cover/FlowStage.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "engine/ui/TextField.h"

namespace {

using flow_test::kFade;

class WholeFlowTest : public flow_test::FlowStage {
protected:
    static void tapNode(const mvc::View& view, const char* name) {
        auto* node = const_cast<mvc::View&>(view).ui(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(centreOf(*node));
    }
    static std::vector<std::string> mainViews() { return viewsIn("Main"); }
};

TEST_F(WholeFlowTest, NewGameToHomeThenBackToTheCoverAndContinue) {
    makeGame();
    app->enterScene("CoverScene");
    auto* cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->ui("btnNewGame")->isVisible());

    // Start without a save: a new game asks the hero's name.
    tapNode(*cover, "btnContinue");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    auto* entry = dialog<views::InputNameDialog>("Dialog.InputNameDialog");
    ASSERT_NE(entry, nullptr);
    advance(kFade);
    auto* field = entry->ui<engine::ui::TextField>("txtName");
    tapAt(centreOf(*field));
    ASSERT_TRUE(field->isAttached());
    while (!field->string().empty()) engine::director().input().key(engine::Key::Backspace);
    engine::director().input().textInput("阿山");
    advance(0.6);
    tapNode(*entry, "btnOK");
    EXPECT_EQ(mdl::current().playerName, "阿山");

    // The profession: one step to the right brings the hunter to the front.
    advance(kFade);
    auto* choice = dialog<views::SelectProfessionDialog>("Dialog.SelectProfessionDialog");
    ASSERT_NE(choice, nullptr);
    tapNode(*choice, "btnR");
    advance(0.6);
    tapNode(*choice, "btnOK");
    EXPECT_EQ(mdl::current().profession, "hunter");

    // The opening story's stand-in closes and home is there.
    advance(kFade);
    auto* story = dialog<mvc::View>("Dialog.DaiRuDialog");
    ASSERT_NE(story, nullptr);
    tapNode(*story, "btnClose");
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
    EXPECT_EQ(mainViews(), std::vector<std::string>{"Home.HomeView"});
    advance(0.2);
    const std::string stored = store.get("SAVE_DATA");
    ASSERT_FALSE(stored.empty()) << "the new game was saved";

    // Back to the cover, the save kept; Continue lands at home with the same game.
    ctr::player::exitToCover();
    cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->ui("btnNewGame")->isVisible());
    tapNode(*cover, "btnContinue");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_EQ(dialog<mvc::View>("Dialog.InputNameDialog"), nullptr);
    EXPECT_EQ(mainViews(), std::vector<std::string>{"Home.HomeView"});
    EXPECT_EQ(mdl::current().playerName, "阿山");
    EXPECT_EQ(mdl::current().profession, "hunter");
    EXPECT_EQ(mdl::encodeSave(mdl::current()), stored);
}

}  // namespace
