// A whole run through the real screens, by touches at design coordinates on the
// virtual clock: the cover, a new game's name and profession, home; back to the
// cover; Continue lands at home with the same game; then New Game over that
// save, after its question, runs the same way to a new hero. Also: every screen
// of the flow holds the nodes and timeline ranges its view addresses (the views
// skip a missing node silently, so a misspelt name would go unseen).

#include <gtest/gtest.h>

#include "app/models/gameData/SaveJson.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/TextField.h"
#include "support/screens/FlowStage.h"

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

    // From the name entry of a new game to home: types the name, turns the ring by the
    // arrow once, chooses, and closes the opening story. Answers the stored save.
    std::string nameChooseAndGoHome(const std::string& name, const char* arrow) {
        auto* entry = dialog<views::InputNameDialog>("Dialog.InputNameDialog");
        EXPECT_NE(entry, nullptr);
        if (!entry) return {};
        advance(kFade);
        auto* field = entry->ui<engine::ui::TextField>("txtName");
        tapAt(centreOf(*field));
        EXPECT_TRUE(field->isAttached());
        while (!field->string().empty()) engine::director().input().key(engine::Key::Backspace);
        engine::director().input().textInput(name);
        advance(0.6);
        tapNode(*entry, "btnOK");
        EXPECT_EQ(mdl::current().playerName, name);

        advance(kFade);
        auto* choice = dialog<views::SelectProfessionDialog>("Dialog.SelectProfessionDialog");
        EXPECT_NE(choice, nullptr);
        if (!choice) return {};
        tapNode(*choice, arrow);
        advance(0.6);
        tapNode(*choice, "btnOK");

        // The opening story: a tap uncovers it, a second fades it out over a second; home is there.
        advance(kFade);
        auto* story = dialog<mvc::View>("Dialog.DaiRuDialog");
        EXPECT_NE(story, nullptr);
        if (!story) return {};
        tapAt({540, 960});
        tapAt({540, 960});
        advance(1 + kFade);
        EXPECT_TRUE(viewsIn("DialogTop").empty());
        EXPECT_EQ(mainViews(), std::vector<std::string>{"Home.HomeView"});
        advance(0.2);
        return store.get("SAVE_DATA");
    }

    // Back to the cover with the save kept; Continue lands at home with the same game.
    void exitAndContinue(const std::string& stored, const std::string& name, const char* profession) {
        ctr::player::exitToCover();
        auto* cover = sceneAs<scenes::CoverScene>();
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->ui("btnNewGame")->isVisible());
        tapNode(*cover, "btnContinue");
        ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
        EXPECT_EQ(dialog<mvc::View>("Dialog.InputNameDialog"), nullptr);
        EXPECT_EQ(mainViews(), std::vector<std::string>{"Home.HomeView"});
        EXPECT_EQ(mdl::current().playerName, name);
        EXPECT_EQ(mdl::current().profession, profession);
        EXPECT_EQ(mdl::encodeSave(mdl::current()), stored);
    }
};

TEST_F(WholeFlowTest, NewGameToHomeThenBackToTheCoverAndContinue) {
    makeGame();
    app->enterScene("CoverScene");
    auto* cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->ui("btnNewGame")->isVisible());

    // Start without a save: a new game asks the hero's name; one step right brings the hunter.
    tapNode(*cover, "btnContinue");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    const std::string first = nameChooseAndGoHome("阿山", "btnR");
    EXPECT_EQ(mdl::current().profession, "hunter");
    ASSERT_FALSE(first.empty()) << "the new game was saved";
    exitAndContinue(first, "阿山", "hunter");

    // New Game over that save asks first; OK starts a fresh hero that replaces it.
    ctr::player::exitToCover();
    cover = sceneAs<scenes::CoverScene>();
    ASSERT_NE(cover, nullptr);
    tapNode(*cover, "btnNewGame");
    auto* question = dialog<views::ContinueDialog>("Dialog.ContinueDialog");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->key(), "newgame_desc");
    advance(kFade);
    tapNode(*question, "btnOK");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    EXPECT_FALSE(mdl::current().playerName.has_value()) << "a fresh hero";
    const std::string second = nameChooseAndGoHome("Ann", "btnR");
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first) << "the new game replaced the old save";
    exitAndContinue(second, "Ann", "hunter");
}

TEST_F(WholeFlowTest, EveryScreenOfTheFlowHoldsWhatItsViewAddresses) {
    startGame();
    makeGame();
    struct Case {
        const char* screen;
        std::optional<std::string> layout;
        std::vector<std::string> nodes;
        std::vector<std::string> ranges;
    };
    const std::vector<std::string> cover{
        "BG",        "title",       "lyButtons",  "btnContinue", "btnNewGame",  "btnRank",
        "btnUpdate", "btnMoreGame", "spRedPoint", "lyLogin",     "btnFacebook", "btnEmail",
        "Setting",   "Version",     "txtTitle1",  "txtTitle2",   "Loading",     "LoadText",
        "DialogTop", "lyMoreGame",  "lyTop",      "DialogCharge"};
    const std::vector<Case> cases{
        {"CoverScene", std::nullopt, cover, {}},
        {"CoverScene", "CoverScene_new", cover, {}},
        {"LoadingScene", std::nullopt, {"BG", "title", "Loading", "LoadText", "Version", "DialogTop"}, {}},
        {"Dialog.ContinueDialog",
         std::nullopt,
         {"ly", "BG", "BG_0", "Panel_1", "btnClose", "Desc", "btnOK", "btnCancel"},
         {"show", "close"}},
        {"Dialog.EndDialog",
         std::nullopt,
         {"BG", "endstory1", "endstory2", "endstory3", "endstory4", "endstory5", "endstory6", "endstory7",
          "endstory8", "continueAnimation", "Panel_11", "lyMask", "lyMask1"},
         {"show", "close"}},
        {"Dialog.InputNameDialog",
         std::nullopt,
         {"Panel_10", "newuser", "Text_1", "input", "txtName", "btnOK", "btnRandom"},
         {"show", "close", "onFocus", "loseFocus"}},
        {"Dialog.SelectProfessionDialog",
         std::nullopt,
         {"BG",      "Image_1", "Panel_2", "Panel_3", "txtName", "lay",    "p1",   "p2",
          "p3",      "p4",      "p5",      "p6",      "p7",      "center", "btnL", "btnR",
          "Image_4", "Desc",    "layLock", "Desc_0",  "txtLock", "btnOK"},
         {"idle", "left", "right"}},
        {"Dialog.ProfessionDialog",
         std::nullopt,
         {"ly", "BG", "Panel_1", "Text_13", "btnClose", "Desc"},
         {"show", "close"}},
        {"Dialog.NewGameDialog",
         std::nullopt,
         {"BG", "Panel_1", "Desc", "btnClose", "btnCancel", "btnOK"},
         {"show", "close"}},
        {"Dialog.LoginDialog",
         std::nullopt,
         {"BG", "btnClose", "email_txt", "password_txt", "btnRegister", "btnOK"},
         {"show"}},
        {"Dialog.RegisterDialog",
         std::nullopt,
         {"BG", "btnClose", "username_txt", "email_txt", "password_txt", "confirmpassword_txt", "btnOK"},
         {}},
    };
    for (const Case& c : cases) {
        auto view = app->createView(c.screen, c.layout);
        const std::string label = std::string(c.screen) + " " + c.layout.value_or("");
        for (const auto& name : c.nodes) EXPECT_NE(view->ui(name), nullptr) << label << ": " << name;
        for (const auto& range : c.ranges)
            EXPECT_NE(view->getResourceUI()->animation()->range(range), nullptr) << label << ": " << range;
    }
}

}  // namespace
