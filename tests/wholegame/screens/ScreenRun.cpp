/*
 * Sets up the stage on which the real screens run, takes it down again, and brings a new or a
 * stored game from the cover to home. SetUp installs the controllers and rules and points the
 * network client at two loopback servers; the starting methods then seed the random source, make
 * the game and touch the cover's button.
 */
#include "wholegame/screens/ScreenRun.h"

#include <chrono>
#include <thread>

#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/questicon/QuestIcon.h"
#include "app/controllers/remind/Rules.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/Platform.h"
#include "app/models/staticData/StaticData.h"
#include "app/net/ZZBase64.h"
#include "app/scenes/MainScene.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/base/Random.h"
#include "engine/storage/Json.h"

namespace wholegame {

void ScreenRun::SetUp() {
    FlowStage::SetUp();
    ctr::fight::setup();
    ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    ctr::remind::installRules<views::Remind>(views::setRemindRule);
    ctr::questicon::installQuery<views::QuestFlags>(views::setQuestQuery);
    ctr::notice::setup();
    // The servers answer as the live ones do: an encoded JSON body.
    auto encoded = [](const engine::json::Json& value) {
        return ZZBase64::encode(engine::json::dump(value));
    };
    noticeServer_.script("/Z7Server/notice", {.body = encoded(engine::json::Json::array())});
    rankServer_.script("/Z7RankServer/addrank", {.body = encoded(engine::json::Json{{"id", 7}})});
    netcfg::Endpoints at;
    at.noticePort = noticeServer_.port();
    at.rankPort = rankServer_.port();
    engine::HttpOptions options;
    // The wildcard exempts all hosts from a proxy, so requests reach the loopback servers
    // directly.
    options.noProxy = "*";
    client_ = std::make_shared<net::GameNetClient>(at, options);
    ctr::screens::installNet(client_);
}

void ScreenRun::TearDown() {
    // The screens let go of the client before the fixture drops its own reference, while both
    // servers still live.
    ctr::screens::installNet(nullptr);
    client_.reset();
    ctr::dungeon::install(nullptr);
    ctr::fight::install(nullptr);
    FlowStage::TearDown();
}

void ScreenRun::startOnTheCover(const std::string& name, uint64_t seed, const std::string& profession) {
    // Seeded before the game is made, so that draws during its making replay too.
    engine::random().seed(seed);
    makeGame();
    app->enterScene(ctr::screens::kCoverScene);
    // Without a stored game the start button begins a new one.
    ASSERT_TRUE(hands.tapNamed("btnContinue")) << hands.where();
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr) << hands.where();
    nameAndChooseProfession(name, profession);
    // A fatal assertion inside the helper returns only from the helper, so its failure is checked
    // here before the story is touched.
    if (HasFatalFailure()) return;
    // The opening story: a touch uncovers it, a second fades it out.
    Hands::wait(flow_test::kFade);
    ASSERT_TRUE(hands.isOpen(ctr::screens::kDaiRuDialog)) << hands.where();
    hands.tapAt({540, 960}, "the opening story");
    hands.tapAt({540, 960}, "the opening story");
    Hands::wait(1 + flow_test::kFade);
    // Home is there, the tutorial's pointer over it.
    ASSERT_FALSE(hands.isOpen(ctr::screens::kDaiRuDialog)) << hands.where();
    ASSERT_TRUE(hands.isOpen("Home.HomeView")) << hands.where();
}

bool ScreenRun::awaitFinish() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!mdl::current().finishGame.value_or(false) && std::chrono::steady_clock::now() < until) {
        // Each turn moves the game by one frame and gives the socket 2 ms of real time, so ten
        // seconds of wall time allow at most about 5000 turns, some 83 s of game time.
        Hands::wait(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return mdl::current().finishGame.value_or(false);
}

std::size_t ScreenRun::rankRequests(const std::string& path) const {
    std::size_t count = 0;
    for (const testing_support::FakeRequest& request : rankServer_.requests()) count += request.path == path;
    return count;
}

void ScreenRun::continueOnTheCover(const std::function<void(mdl::GameSave&)>& prepare, uint64_t seed) {
    engine::random().seed(seed);
    startGame();
    mdl::GameSave& save = mdl::current();
    save.playerName = "Ann";
    save.profession = "hunter";
    // Past the last stage the tutorial's hand points at nothing.
    save.guideNo = static_cast<int>(staticData::get().guide.size()) + 1;
    // Runs after the defaults, so it may override any of them; an empty function leaves them as
    // set.
    if (prepare) prepare(save);
    // The save has to be written before the exit: the game made next continues from what is
    // stored.
    ctr::init::saveGame();
    ctr::init::exit();
    makeGame();
    app->enterScene(ctr::screens::kCoverScene);
    ASSERT_TRUE(hands.tapNamed("btnContinue")) << hands.where();
    Hands::wait(flow_test::kFade);
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr) << hands.where();
}

}  // namespace wholegame
