// The game as it starts, with its own network client: without a reachable server
// the ending still comes, and with a notice board the game's own posts come back
// across the marquee.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/Platform.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/init/Modules.h"
#include "app/init/PlatformServices.h"
#include "app/net/NetFixture.h"
#include "app/scenes/MainScene.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Ranking/RankingView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;

class StartUpNetworkTest : public flow_test::FlowStage {
protected:
    // The game's modules and network client, aimed at loopback ports, then its screens.
    void startAt(int noticePort, int rankPort) {
        ::setenv("WH_NET_HOST", "127.0.0.1", 1);
        ::setenv("WH_NET_NOTICE_PORT", std::to_string(noticePort).c_str(), 1);
        ::setenv("WH_NET_RANK_PORT", std::to_string(rankPort).c_str(), 1);
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        app::loadModules();
        app::startPlatformServices();
        makeGame();
    }
    void TearDown() override {
        ctr::screens::installNet(nullptr);
        ctr::screens::installRanking(nullptr);
        for (const char* name : {"WH_NET_HOST", "WH_NET_NOTICE_PORT", "WH_NET_RANK_PORT"}) ::unsetenv(name);
        FlowStage::TearDown();
    }

    // A new game under the name, at the point where its notice is posted and the poll begins.
    void newGameAs(const std::string& name) {
        ctr::player::newGame();
        ctr::player::inputName(name);
        ctr::player::selectProfession("hunter");
        advance(kFade);
    }

    // The label under node that shows exactly the text, or null.
    static const engine::ui::Label* labelShowing(const engine::Node& node, const std::string& text) {
        if (auto* label = dynamic_cast<const engine::ui::Label*>(&node); label && label->string() == text)
            return label;
        for (const auto& child : node.children())
            if (const auto* found = labelShowing(*child, text)) return found;
        return nullptr;
    }
};

TEST_F(StartUpNetworkTest, WithoutAServerTheFailedScorePostAsksAndSkippingOpensTheEnding) {
    const int closed = testing_support::closedLoopbackPort();
    startAt(closed, closed);
    newGameAs("Ann");
    ctr::player::tofinish();
    views::ContinueDialog* ask = nullptr;
    ASSERT_TRUE(net_test::runUntil(
        [&] { return (ask = dialog<views::ContinueDialog>("Dialog.ContinueDialog")) != nullptr; }));
    EXPECT_EQ(ask->key(), "net_desc");
    advance(kFade);
    tap(*ask->ui("btnCancel"));
    advance(kFade);
    EXPECT_NE(dialog<mvc::View>("Dialog.EndDialog"), nullptr);
    EXPECT_FALSE(mdl::current().finishGame.value_or(false));
    EXPECT_TRUE(consoleMentions("cannot be reached"));
}

TEST_F(StartUpNetworkTest, ANewGamesNoticeComesBackAcrossTheMarquee) {
    testing_support::FakeHttpServer board;
    startAt(board.port(), testing_support::closedLoopbackPort());
    newGameAs("Ann");
    // The board turns the posted template and name into a text for the next poll.
    std::optional<engine::json::Json> posted;
    ASSERT_TRUE(net_test::runUntil([&] {
        for (const auto& request : board.requests())
            if (request.path == "/Z7Server/addnotice") posted = net_test::command(request);
        return posted.has_value();
    }));
    EXPECT_EQ(posted->at("id"), 4);
    EXPECT_EQ(posted->at("para1"), "Ann");
    const std::string text = "<" + posted->at("para1").get<std::string>() + "> begins a new life & survives";
    board.script("/Z7Server/notice", {.body = net_test::encoded(engine::json::Json::array({text}))});

    auto* main = sceneAs<scenes::MainScene>();
    ASSERT_NE(main, nullptr);
    const engine::ui::Label* shown = nullptr;
    ASSERT_TRUE(net_test::runUntil([&] { return (shown = labelShowing(main->node(), text)) != nullptr; }));
    const float startX = shown->position().x;
    advance(1);
    EXPECT_LT(shown->position().x, startX) << "the notice runs across";
}

// The ranking screen asks the game's own client, and the server's rows are listed.
TEST_F(StartUpNetworkTest, TheRankingScreenListsTheServersRows) {
    testing_support::FakeHttpServer ranks;
    startAt(testing_support::closedLoopbackPort(), ranks.port());
    engine::json::Json data = engine::json::Json::array();
    for (int rank = 1; rank <= 3; ++rank)
        data.push_back(
            {{"name", "p" + std::to_string(rank)}, {"rank", rank}, {"time", 30 * rank}, {"area", "CN"}});
    ranks.script("/Z7RankServer/getrank",
                 {.body = net_test::encoded(engine::json::Json{{"id", "p_9"}, {"data", data}})});
    app->enterScene("CoverScene");
    auto* view =
        dynamic_cast<views::RankingView*>(ctr::screens::host()->showTopDialog("Ranking.RankingView").get());
    ASSERT_NE(view, nullptr);
    auto* list = view->ui<engine::ui::ListView>("List");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(net_test::runUntil([&] { return list->items().size() >= 3; }));
    EXPECT_NE(labelShowing(view->node(), "p2"), nullptr) << "a row's name is shown";
}

}  // namespace
