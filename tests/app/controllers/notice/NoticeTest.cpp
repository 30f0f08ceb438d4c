// The toast queue's pacing and dedupe, the notice-board poll's waits, and milestones.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/Platform.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "support/game/ToastStage.h"

namespace {

using game_support::ToastStage;

// The notice server: keeps each poll's reply function for the test to answer.
class FakeNet : public ctr::screens::NetClient {
public:
    // The reply is stored and not called, so the poll stays open until the test answers it. There
    // is one slot: a second request before the answer would replace the first reply.
    void notice(const std::string& playerName, Reply reply) override {
        asked.push_back(playerName);
        pending = std::move(reply);
    }
    void addnotice(int templateId, const std::vector<std::string>& args) override {
        posted.emplace_back(templateId, args);
    }
    // Rank posts are ignored and their reply is never called.
    void addrank(const std::string&, double, PostReply) override {}

    // Answers the waiting poll with notice texts, or with nothing (a failed request).
    void answer(std::optional<std::vector<std::string>> texts) {
        // The slot is emptied before the reply runs, because a reply may lead to a new request
        // that fills it again; clearing it afterwards would lose that one.
        Reply reply = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(reply) << "no poll is waiting for an answer";
        // No value stands for a failed request, while an empty list is a successful answer with a
        // "body" that holds nothing.
        if (!texts) return reply(std::nullopt);
        reply(engine::json::Json{{"body", *texts}});
    }

    std::vector<std::string> asked;
    Reply pending;
    std::vector<std::pair<int, std::vector<std::string>>> posted;
};

// Puts a fake server and a save with a known player name under the notice code, and listens in
// place of the marquee. That listener only records texts and never reports an end, so a test has
// to dispatch onPushMessageOver itself.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        net = std::make_shared<FakeNet>();
        ctr::screens::installNet(net);
        auto save = std::make_shared<mdl::GameSave>();
        save->playerName = "Ada";
        mdl::install(save);
        marquee = event::addEvent(
            event::onPushMessage,
            [this](engine::EventCustom&, const std::string& text) { onMarquee.push_back(text); });
    }
    void TearDown() override {
        // The listener captures this fixture and must not outlive it.
        event::remove(marquee);
        ctr::screens::installNet(nullptr);
        mdl::install(nullptr);
        staticData::install(nullptr);
    }

    ToastStage stage;
    std::shared_ptr<FakeNet> net;
    std::vector<std::string> onMarquee;
    event::Listener marquee;
};

using Texts = std::vector<std::string>;

TEST_F(NoticeTest, ToastsShowOneAtATimeHalfASecondApart) {
    ctr::notice::pushMessage(std::string("one"));
    ctr::notice::pushMessage(lang::LangText{"yi", "two", "er"});
    EXPECT_EQ(stage.toasts(), Texts{"one"}) << "the first shows at once";
    // 0.45 s is just short of the half second; the next 0.1 s brings it to 0.55 and past it.
    stage.run(0.45);
    EXPECT_EQ(stage.toasts(), Texts{"one"});
    stage.run(0.1);
    EXPECT_EQ(stage.toasts(), (Texts{"one", "yi"})) << "a LangText shows in the current language";
    // Long enough for the queue to run empty and its pause to end.
    stage.run(1);
    ctr::notice::pushMessage(std::string("three"));
    EXPECT_EQ(stage.toasts().back(), "three") << "an idle queue shows a new toast at once";
}

TEST_F(NoticeTest, ATextEqualToTheLastWaitingOneIsDropped) {
    // The first text shows at once and so no longer waits, the second waits, and the third equals
    // the waiting one and is dropped: three pushes, two toasts.
    for (int i = 0; i < 3; ++i) ctr::notice::pushMessage(std::string("bag full"));
    stage.run(2);
    EXPECT_EQ(stage.toasts(), (Texts{"bag full", "bag full"}));

    ctr::notice::pushMessage(std::string("a"));
    ctr::notice::pushMessage(std::string("b"));
    // This "a" is compared with the waiting "b" and not with the "a" before it, so it stays.
    ctr::notice::pushMessage(std::string("a"));
    stage.run(2);
    EXPECT_EQ(stage.toasts(), (Texts{"bag full", "bag full", "a", "b", "a"}))
        << "only the last waiting text counts";
}

TEST_F(NoticeTest, TheQueueKeepsWorkingAcrossSceneChanges) {
    ctr::notice::pushMessage(std::string("one"));
    ctr::notice::pushMessage(std::string("two"));
    // The scene changes while "two" still waits, so its timing cannot depend on the scene that was
    // left.
    stage.enterScene();
    stage.run(0.6);
    EXPECT_EQ(stage.toasts(), (Texts{"one", "two"})) << "the waiting toast shows in the next scene";
    stage.enterScene();
    ctr::notice::pushMessage(std::string("three"));
    stage.run(0.5);
    EXPECT_EQ(stage.toasts().back(), "three");
}

TEST_F(NoticeTest, PollWaitsFiveSecondsAfterAnEmptyOrFailedAnswer) {
    ctr::notice::start();
    ASSERT_EQ(net->asked, Texts{"Ada"}) << "it asks with the player's name at once";
    net->answer(Texts{});
    // 4.9 and 0.2 make 5.1 s, one step on each side of the five seconds, which count from the
    // answer.
    stage.run(4.9);
    EXPECT_EQ(net->asked.size(), 1u);
    stage.run(0.2);
    ASSERT_EQ(net->asked.size(), 2u);
    net->answer(std::nullopt);
    stage.run(4.9);
    EXPECT_EQ(net->asked.size(), 2u) << "a failed request counts as an empty answer";
    stage.run(0.2);
    EXPECT_EQ(net->asked.size(), 3u);
    EXPECT_TRUE(onMarquee.empty());
}

TEST_F(NoticeTest, PollHandsEachTextToTheMarqueeAndWaitsForItsEnd) {
    ctr::notice::start();
    net->answer(Texts{"Bo reached the lake", "Cy <font color='#ff0202'>died</font>", "Di"});
    ASSERT_EQ(onMarquee.size(), 3u);
    EXPECT_EQ(onMarquee[0], "Bo reached the lake");
    EXPECT_EQ(onMarquee[1], "Cy <font color='#ff0202'>died</font>")
        << "a server text arrives exactly as sent: the marquee shows it as a plain label";
    EXPECT_NE(onMarquee[1].find("died"), std::string::npos);
    // Twice the wait after an empty answer, which shows that the five-second rule does not apply
    // once texts were handed over.
    stage.run(10);
    EXPECT_EQ(net->asked.size(), 1u) << "no new request while the marquee runs";
    event::dispatch(event::onPushMessageOver);
    EXPECT_EQ(net->asked.size(), 2u) << "the marquee's end asks again at once";
    net->answer(Texts{});
    // No texts were handed out this time, so the end signal has nothing to finish and must not
    // cause an early request.
    event::dispatch(event::onPushMessageOver);
    EXPECT_EQ(net->asked.size(), 2u) << "after an empty answer only the 5 s count";
}

TEST_F(NoticeTest, PollGoesOnWhenNoMarqueeReportsItsEnd) {
    ctr::notice::start();
    net->answer(Texts{"a", "b"});
    // 59 and 1.1 make 60.1 s: with two texts handed out and no end reported, the poll resumes
    // after about a minute.
    stage.run(59);
    EXPECT_EQ(net->asked.size(), 1u);
    stage.run(1.1);
    EXPECT_EQ(net->asked.size(), 2u) << "a scene without a marquee must not stop the board for good";
}

TEST_F(NoticeTest, OnePollPerRunHoweverManyGamesStart) {
    ctr::notice::start();
    net->answer(Texts{});
    // Two more starts during the wait: had each begun a loop of its own, more than two requests
    // would be counted below.
    ctr::notice::start();
    ctr::notice::start();
    stage.enterScene();
    stage.run(5.1);
    EXPECT_EQ(net->asked.size(), 2u) << "later starts add no loop and a scene change ends none";
    // The name changes in the save while a request is open; the next request must read it anew,
    // not keep the one from the start.
    mdl::current().playerName = "Eve";
    net->answer(Texts{});
    stage.run(5.1);
    EXPECT_EQ(net->asked.back(), "Eve") << "each request names the player of the game running then";
}

TEST_F(NoticeTest, MilestonesArePostedByTemplateIdOneFrameLater) {
    auto registry = std::make_shared<staticData::Registry>();
    // The static data turns the milestone's key into the number that is posted.
    registry->value.notice.add("newplace", 8);
    staticData::install(registry);
    ctr::notice::push("newplace", {"Ada", "Lake"});
    EXPECT_TRUE(net->posted.empty());
    // Nothing is posted during the call itself; one frame at 60 per second is enough to send it.
    stage.run(1.0 / 60);
    ASSERT_EQ(net->posted.size(), 1u);
    EXPECT_EQ(net->posted[0].first, 8);
    EXPECT_EQ(net->posted[0].second, (Texts{"Ada", "Lake"}));
    // A key without a number in the table posts nothing, even after several frames.
    ctr::notice::push("unknown", {});
    stage.run(0.1);
    EXPECT_EQ(net->posted.size(), 1u);
}

}  // namespace
