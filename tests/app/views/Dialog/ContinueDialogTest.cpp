// The confirm dialog on the cover: what each key shows, the answers, the single
// answer also during the fade-out, and how it leaves its scene's registry.

#include <gtest/gtest.h>

#include "app/models/staticData/StaticData.h"
#include "app/scenes/CoverScene.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;
constexpr const char* kConfirm = "Dialog.ContinueDialog";

// The cover hosts the dialog and the listener set by ask() appends to answers, so a test sees how
// many replies came as well as their values.
class ContinueDialogTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        makeGame();
        cover = std::dynamic_pointer_cast<scenes::CoverScene>(app->enterScene("CoverScene"));
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null cover.
        ASSERT_TRUE(cover);
    }
    // Opens the question with a listener that records every answer.
    views::ContinueDialog& ask(const std::string& key) {
        // The shared pointer returned here is a temporary, so the reference handed out does not
        // own the dialog. Tests that look past its closing keep a weak pointer instead.
        auto* confirm = dynamic_cast<views::ContinueDialog*>(cover->showTopDialog(kConfirm).get());
        confirm->setKey(key).setOKListener([this](int answer) { answers.push_back(answer); });
        return *confirm;
    }
    // Looked up in the language current at the call, so an expectation built with it follows a
    // language switch.
    static std::string text(const std::string& key) { return staticData::ui().get(key, lang::current()); }

    std::shared_ptr<scenes::CoverScene> cover;
    std::vector<int> answers;
};

TEST_F(ContinueDialogTest, EachKeyChoosesItsCaptionsCloseButtonAndBackdrop) {
    struct Case {
        const char* key;
        const char* ok;
        const char* cancel;
        bool close;
        bool full;
    };
    // Only newgame_desc and exit_desc expect the full backdrop. reborn_desc, choose_desc and
    // net_desc hide the close button, and of these the first two also bring their own captions.
    const Case cases[] = {
        {"newgame_desc", "ok", "cancel", true, true},
        {"exit_desc", "ok", "cancel", true, true},
        {"update_desc", "ok", "cancel", true, false},
        {"continuegame_desc", "ok", "cancel", true, false},
        {"reborn_desc", "continuegame_home", "continuegame_cur", false, false},
        {"choose_desc", "choose_longly", "choose_go", false, false},
        {"net_desc", "ok", "cancel", false, false},
        {"down_desc", "ok", "cancel", true, false},
        {"gohome_desc", "ok", "cancel", true, false},
        {"dungeon_desc", "ok", "cancel", true, false},
        {"dropitem_desc", "ok", "cancel", true, false},
        {"trade_desc", "ok", "cancel", true, false},
        {"cover_desc", "ok", "cancel", true, false},
    };
    for (const Case& c : cases) {
        auto& d = ask(c.key);
        // Without this check a key missing from the table could match an equally empty label and
        // pass unnoticed.
        ASSERT_FALSE(text(c.key).empty()) << c.key;
        EXPECT_EQ(d.ui<engine::ui::Label>("Desc")->string(), text(c.key)) << c.key;
        EXPECT_EQ(d.ui<engine::ui::Button>("btnOK")->titleText(), text(c.ok)) << c.key;
        EXPECT_EQ(d.ui<engine::ui::Button>("btnCancel")->titleText(), text(c.cancel)) << c.key;
        EXPECT_EQ(d.ui("btnClose")->isVisible(), c.close) << c.key;
        EXPECT_EQ(d.ui("BG_0")->isVisible(), c.full) << c.key;
        // The two backdrops exclude each other: for newgame_desc BG_0 shows and BG is hidden, for
        // update_desc the reverse.
        EXPECT_EQ(d.ui("BG")->isVisible(), !c.full) << c.key;
        d.close();
    }
}

TEST_F(ContinueDialogTest, PartialBackdropLeavesTheTopStripUndimmedAndTheShieldCoversAll) {
    auto& d = ask("update_desc");
    advance(kFade);
    const auto* bg = d.ui("BG");
    // World y grows upwards, so the plate's top edge is its local height. A gap of 184 below 1920
    // puts that edge near y 1736, which leaves the tap at y 1900 inside the strip.
    const float top = bg->convertToWorldSpace({0, bg->contentSize().height}).y;
    EXPECT_NEAR(1920 - top, 184, 0.5);
    // A tap on the backdrop, the strip or beside the plate answers nothing and reaches nothing.
    for (engine::Vec2 p : {engine::Vec2{540, 1900}, engine::Vec2{60, 300}, engine::Vec2{540, 200}}) tapAt(p);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(cover->findDialog(kConfirm), &d);
}

TEST_F(ContinueDialogTest, OkAnswersOneAndCancelOrCloseZeroOnceThenItLeavesTheRegistry) {
    for (const char* button : {"btnOK", "btnCancel", "btnClose"}) {
        // Answers pile up in the fixture; without the reset the second round would compare {1, 0}
        // with {0}.
        answers.clear();
        auto& d = ask("down_desc");
        advance(kFade);
        // Weak, because a shared pointer held here would itself keep the node alive and hide
        // whether it was released.
        std::weak_ptr<engine::Node> weak = d.nodePtr();
        auto* node = d.ui(button);
        tap(*node);
        // The name is free as soon as the button is tapped, before the fade-out has run.
        EXPECT_EQ(cover->findDialog(kConfirm), nullptr) << button;
        // The fade-out: every button is still on screen, none answers again.
        for (const char* again : {"btnOK", "btnCancel", "btnClose"}) tap(*d.ui(again));
        // Exactly one entry is expected: 1 for btnOK, 0 for the other two. Any reply to the three
        // repeated taps would lengthen the list.
        EXPECT_EQ(answers, std::vector<int>{std::string(button) == "btnOK" ? 1 : 0}) << button;
        advance(kFade);
        EXPECT_TRUE(weak.expired() || !weak.lock()->parent()) << button;
    }
}

TEST_F(ContinueDialogTest, AnsweringTheOlderOfTwoLeavesTheNewerRegistered) {
    // Both questions are registered under the same dialog name, so the name alone cannot tell
    // which of them is leaving.
    auto& older = ask("down_desc");
    auto& newer = ask("gohome_desc");
    advance(kFade);
    // The newer one lies above; out of the way for a moment, the older can be answered.
    newer.setVisible(false);
    tap(*older.ui("btnOK"));
    newer.setVisible(true);
    EXPECT_EQ(answers, std::vector<int>{1});
    // The older dialog may remove only its own entry; clearing whatever stands under the name
    // would drop the newer question.
    EXPECT_EQ(cover->findDialog(kConfirm), &newer);
    advance(kFade);
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kConfirm});
}

TEST_F(ContinueDialogTest, AListenerThatAsksAgainKeepsTheNewQuestion) {
    auto* first = dynamic_cast<views::ContinueDialog*>(cover->showTopDialog(kConfirm).get());
    // The new question opens while the first is still handling its answer, so the first must not
    // clear the shared name once its listener returns.
    first->setKey("net_desc").setOKListener([this](int) { ask("exit_desc"); });
    advance(kFade);
    tap(*first->ui("btnOK"));
    auto* second = dynamic_cast<views::ContinueDialog*>(cover->findDialog(kConfirm));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->key(), "exit_desc");
}

TEST_F(ContinueDialogTest, ClosedByTheSceneItIgnoresItsButtonsWhileFading) {
    auto& d = ask("update_desc");
    advance(kFade);
    std::weak_ptr<engine::Node> weak = d.nodePtr();
    // Closing from the scene is not an answer: the listener stays silent here and for the taps
    // that follow.
    cover->closeDialog(kConfirm);
    tap(*d.ui("btnOK"));
    tap(*d.ui("btnCancel"));
    EXPECT_TRUE(answers.empty());
    advance(kFade);
    EXPECT_TRUE(weak.expired() || !weak.lock()->parent());
}

TEST_F(ContinueDialogTest, ALanguageChangeReshowsTheQuestionAndTheSpecialCaptions) {
    // This key has captions of its own, so a refresh that fell back to the plain "ok" and "cancel"
    // would be caught.
    auto& d = ask("choose_desc");
    for (const char* language : {"en", "tn", "cn"}) {
        mdr::setLanguage(language);
        EXPECT_EQ(d.ui<engine::ui::Label>("Desc")->string(), text("choose_desc")) << language;
        EXPECT_EQ(d.ui<engine::ui::Button>("btnOK")->titleText(), text("choose_longly")) << language;
        EXPECT_EQ(d.ui<engine::ui::Button>("btnCancel")->titleText(), text("choose_go")) << language;
    }
}

}  // namespace
