// The back key: the first press asks whether to quit, the second takes the
// question away unanswered, the third asks again. A gameplay question it takes
// away ends the flow that waited on it instead of leaving it hanging; one that
// offers no close button stays until it is answered.

#include <memory>
#include <optional>

#include "app/util/AsyncBind.h"
#include "app/util/EventIds.h"
#include "support/screens/MainSceneStage.h"

namespace {

using main_scene_test::TestConfirm;

constexpr double kFade = 0.2 + 1.0 / 60;
constexpr const char* kConfirm = "Dialog.ContinueDialog";

class BackKeyTest : public main_scene_test::MainSceneStage {
protected:
    TestConfirm* question() const { return dynamic_cast<TestConfirm*>(main->findDialog(kConfirm)); }
};

TEST_F(BackKeyTest, AskTakeAwayAskAgain) {
    enter();
    event::dispatch(event::onKeyBack);
    auto* ask = question();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->key, "exit_desc");
    EXPECT_EQ(viewsIn("DialogTop"), std::vector<std::string>{kConfirm});

    event::dispatch(event::onKeyBack);
    EXPECT_EQ(question(), nullptr);
    advance(kFade);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
    EXPECT_FALSE(engine::director().exitRequested());

    event::dispatch(event::onKeyBack);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->key, "exit_desc");
}

TEST_F(BackKeyTest, OkEndsTheApplicationAndCancelDoesNothing) {
    enter();
    event::dispatch(event::onKeyBack);
    question()->answer(0);
    EXPECT_FALSE(engine::director().exitRequested());
    advance(kFade);
    event::dispatch(event::onKeyBack);
    question()->answer(1);
    EXPECT_TRUE(engine::director().exitRequested());
}

TEST_F(BackKeyTest, TheExitQuestionOpensOverTheBagAndTheJournal) {
    auto& scene = enter();
    scene.showBottom("Bag.BagView");
    scene.showTopDialog("Test.Top");
    event::dispatch(event::onKeyBack);
    EXPECT_EQ(viewsIn("DialogTop"), (std::vector<std::string>{"Test.Top", kConfirm}));
    EXPECT_NE(scene.findDialog("Bag.BagView"), nullptr);
}

// Asks the question in the top layer; the answer goes to done.
void ask(const std::string& key, std::function<void(int)> done) {
    auto* host = ctr::screens::host();
    auto* confirm = ctr::screens::screenAs<ctr::screens::ConfirmScreen>(host->showTopDialog(kConfirm));
    confirm->setKey(key).setOKListener(std::move(done));
}

// Marks when the flow's frame is destroyed.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

TEST_F(BackKeyTest, AGameplayQuestionTakenAwayEndsItsWaitingFlowAndLeavesTheDialogBehind) {
    auto& scene = enter();
    scene.showDialog("Test.Loot");
    bool destroyed = false;
    bool answered = false;
    async::create([&]() -> async::Flow {
        Guard guard{&destroyed};
        co_await async::call(async::bind(ask, std::string("dropitem_desc"), async::callback));
        answered = true;
    });
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->key, "dropitem_desc");
    EXPECT_FALSE(destroyed);

    event::dispatch(event::onKeyBack);
    advance(kFade);
    EXPECT_TRUE(destroyed) << "the waiting flow ends with the question";
    EXPECT_FALSE(answered);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
    EXPECT_EQ(viewsIn("DialogBottom"), std::vector<std::string>{"Test.Loot"});
    EXPECT_FALSE(engine::director().exitRequested());
}

TEST_F(BackKeyTest, AQuestionWithoutACloseButtonStaysOpenAndKeepsItsAnswer) {
    // The game's own confirmation: it hides its close button for the questions that must be answered.
    enter(main_scene_test::Confirm::Game);
    struct Case {
        const char* key;
        bool stays;
    };
    for (Case c : {Case{"dropitem_desc", false}, Case{"trade_desc", false}, Case{"net_desc", true},
                   Case{"choose_desc", true}}) {
        std::optional<int> answer;
        // Held by the listener only: it goes when the dialog lets go of its listener.
        auto flow = std::make_shared<int>(0);
        const std::weak_ptr<int> waiting = flow;
        ask(c.key, [&answer, flow = std::move(flow)](int value) { answer = value; });
        advance(kFade);  // past its show fade
        event::dispatch(event::onKeyBack);
        mvc::View* open = main->findDialog(kConfirm);
        EXPECT_EQ(open != nullptr, c.stays) << c.key;
        advance(kFade);
        EXPECT_EQ(viewsIn("DialogTop").size(), c.stays ? 1u : 0u) << c.key << ": no exit question either";
        EXPECT_FALSE(answer) << c.key;
        EXPECT_EQ(waiting.expired(), !c.stays) << c.key << ": a dismissed question lets its flow end";
        if (!open) continue;
        tap(*open->ui("btnOK"));
        EXPECT_EQ(answer, 1) << c.key << ": its flow goes on";
        advance(kFade);
        EXPECT_TRUE(viewsIn("DialogTop").empty()) << c.key;
    }
    EXPECT_FALSE(engine::director().exitRequested());
}

}  // namespace
