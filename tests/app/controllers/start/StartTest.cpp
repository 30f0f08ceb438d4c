// Starting, continuing, reviving and ending a game through the player controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Travel.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/quest/Talk.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/Platform.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/util/audio.h"
#include "app/util/sdkManager.h"
#include "support/game/GameDriver.h"
#include "support/native/FakeNativeBridge.h"

namespace {

using game_support::FakeConfirm;
using game_support::GameDriver;
namespace scr = ctr::screens;
using engine::json::Json;

// The store entry of the running game, used for counting writes and for reading what was stored.
constexpr const char* kSave = "SAVE_DATA";

// The design files of res/ with another new-game preset.
staticData::FileSource withPreset(const std::string& preset) {
    auto files = staticData::folderFiles(WH_RESOURCE_ROOT "/res");
    // The reader is copied out before `files.read` is replaced, because the new one has to fall
    // back on it. The lambda owns its copies and stays valid after this function returns.
    auto read = files.read;
    files.read = [read, preset](const std::string& relative) -> std::optional<std::string> {
        // Just this one path is answered with the preset; any other file still comes from the
        // resource folder.
        if (relative == "data/init/USER_INIT.json") return preset;
        return read(relative);
    };
    return files;
}

TEST(Start, APresetThatIsNoObjectIsRefusedAndTheGameStartsFresh) {
    // The first three are valid JSON of the wrong type, an array, a string and a number. The last
    // one does not parse at all. All four have to end in the same refusal.
    for (const char* preset : {"[1, 2]", "\"text\"", "42", "{broken"}) {
        SCOPED_TRACE(preset);
        GameDriver game;
        // The files must be in place before `newGame`, which reads the preset.
        ctr::init::installFiles(withPreset(preset));
        EXPECT_FALSE(ctr::player::isUsablePreset(preset));
        ctr::player::newGame();
        EXPECT_TRUE(game.dialog<game_support::FakeNameEntry>(scr::kInputNameDialog))
            << "the fresh game asks a name";
    }
}

TEST(Start, AnObjectPresetIsStoredAndContinued) {
    GameDriver game;
    // Name and profession are enough for the game to skip both dialogs. Everything the preset
    // leaves out has to be filled in by the load.
    ctr::init::installFiles(withPreset(R"({"playerName": "Preset", "profession": "hunter"})"));
    ctr::player::newGame();
    EXPECT_EQ(game.save().playerName, "Preset");
    EXPECT_EQ(game.save().profession, "hunter");
    EXPECT_EQ(game.scene().getName(), scr::kMainScene);
    EXPECT_TRUE(game.scene().opened.empty()) << "a named preset goes straight into the game";
    // At least one write, since the preset is stored and then continued like a saved game.
    EXPECT_GE(game.store.writes(kSave), 1);
}

TEST(Start, ContinuingADeadHeroShowsTheDeathScreenAtOnceAndChangesNothing) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    // Deadly thirst without the `isDead` flag: the stored game says he is alive, and the death has
    // to be noticed from his states on loading.
    game.save().player.states["moist"].amount = 0;
    // Writes directly, so the zero is in the store before the game is left.
    ctr::init::saveGame();
    ctr::player::exitToCover();
    // Baselines taken on the cover, after the writes and posts of the first run.
    const int writes = game.store.writes(kSave);
    const auto posts = game.net->posts.size();

    ctr::player::continueGame();
    auto* death = game.dialog<game_support::FakeDeath>(scr::kDeathDialog);
    ASSERT_TRUE(death);
    EXPECT_EQ(death->reason, "thirsty");
    // Measured with the death screen already open, so it shows that the following half second adds
    // no memory entry.
    const auto memories = game.save().memory.size();
    game.advance(0.5);
    // The flag stays unset and nothing is written, so the stored game is the same however often it
    // is continued like this.
    EXPECT_FALSE(game.save().isDead);
    EXPECT_EQ(game.save().memory.size(), memories);
    EXPECT_EQ(game.store.writes(kSave), writes) << "no save";
    EXPECT_EQ(game.net->posts.size(), posts + 1) << "only the load notice";
}

TEST(Start, ContinuingANamelessSaveAsksTheName) {
    GameDriver game;
    ctr::player::newGame();
    // Lets the delayed first write of the nameless game happen, which gives `continueGame`
    // something to load.
    game.advance(0.2);
    ctr::player::exitToCover();
    ctr::player::continueGame();
    EXPECT_TRUE(game.dialog<game_support::FakeNameEntry>(scr::kInputNameDialog));
}

TEST(Start, StartingOrContinuingDropsAJourneyCutOffByASceneChange) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    // The journey flag lives in the temporary data, not in the save, so replacing the save would
    // not reset it. Left standing, it would make the next game believe that a journey is still
    // under way.
    mdt::data().isGotoCity = true;  // a journey whose scene went away mid-hop
    ctr::player::exitToCover();
    ctr::player::continueGame();
    EXPECT_FALSE(ctr::player::isTravelling());
    EXPECT_FALSE(mdt::data().isGotoCity);
    // Set once more because `newGame` has to drop it on its own path as well.
    mdt::data().isGotoCity = true;
    ctr::player::newGame();
    EXPECT_FALSE(mdt::data().isGotoCity);
}

// A game at its final victory, deep in the dungeon.
struct AtTheEnd {
    GameDriver game;
    AtTheEnd() {
        game.startNewGame("Ann", "beginner");
        game.advance(0.5);
        // Three days of 24 hours and 10.25 hours make 82.25 hours. The score expected below, 83,
        // is the next whole hour.
        game.save().time.day = 3;
        game.save().time.hour = 10.25;
        // The general save request refuses to write here, so a write at the ending must come from
        // one that ignores the place.
        game.save().place.curCity = "dunguen";
    }
};

// The post and its reply are two steps: `tofinish` sends the score, and the game counts as
// finished when the fake server answers.
TEST(Start, TheFinalScoreIsPostedOnceAndItsReplyIsStoredAndSaved) {
    AtTheEnd end;
    auto& game = end.game;
    ctr::player::tofinish();
    ASSERT_EQ(game.net->rankPosts.size(), 1u);
    EXPECT_EQ(game.net->rankPosts[0].score, 83);
    EXPECT_EQ(game.net->rankPosts[0].name, "Ann");
    // Taken before the reply, as it is the reply that requests the save.
    const int writes = game.store.writes(kSave);
    ASSERT_TRUE(game.net->answerRank(ctr::screens::RankPost{"77"}));
    EXPECT_EQ(game.save().finishGame, true);
    EXPECT_EQ(game.save().playerid, "77");
    // The id is kept twice, in the game's save and under its own store key.
    EXPECT_EQ(game.store.get("PlayerID"), "77");
    EXPECT_TRUE(game.scene().findDialog(scr::kEndDialog));
    // The save goes through the usual 0.1 s delay.
    game.advance(0.1);
    EXPECT_EQ(game.store.writes(kSave), writes + 1) << "reaching the end saves, even in the dungeon";
    EXPECT_NE(game.store.get(kSave).find("\"finishGame\":true"), std::string::npos);

    // The finished flag set by the reply keeps a second call from posting again.
    ctr::player::tofinish();
    EXPECT_EQ(game.net->rankPosts.size(), 1u) << "posted once per game";
}

TEST(Start, TheScoreKeepsTheServersIdAndTheRankingScreenOnlyAFirstOne) {
    AtTheEnd end;
    auto& game = end.game;
    // Starts from an empty id, the state in which an offered one is accepted.
    game.save().playerid = "";
    ctr::player::offerRankingId("r1");
    EXPECT_EQ(game.save().playerid, "r1");
    EXPECT_EQ(game.store.get("PlayerID"), "r1");
    // `offerRankingId` fills a gap and never replaces an id, so r2 is dropped. `rememberRankingId`
    // overwrites both places, whatever was there.
    ctr::player::offerRankingId("r2");
    EXPECT_EQ(game.save().playerid, "r1") << "a known id stays";
    ctr::player::rememberRankingId("s3");
    EXPECT_EQ(game.save().playerid, "s3") << "the score's answer always counts";
    EXPECT_EQ(game.store.get("PlayerID"), "s3");
}

// A reply can arrive after the player has moved on. It must belong to the game that sent the
// score, or another save would be marked as finished.
TEST(Start, AScoreReplyForAGameThatWasLeftIsDropped) {
    AtTheEnd end;
    auto& game = end.game;
    ctr::player::tofinish();
    ctr::player::exitToCover();
    // Continuing loads a new game from the store. It carries the same name, but the waiting reply
    // was not sent for it.
    ctr::player::continueGame();
    ASSERT_TRUE(game.net->answerRank(ctr::screens::RankPost{"77"}));
    EXPECT_FALSE(game.save().finishGame.value_or(false));
    EXPECT_EQ(game.store.get("PlayerID"), "");
    EXPECT_FALSE(game.scene().findDialog(scr::kEndDialog));

    // A failure for the earlier game asks nothing either.
    ctr::player::tofinish();
    // This time the sender is replaced by a new game without visiting the cover, and the post
    // fails. The retry question must stay away too.
    ctr::player::newGame();
    ASSERT_TRUE(game.net->answerRank(std::nullopt));
    EXPECT_FALSE(game.scene().findDialog(scr::kContinueDialog));
}

// Each failed post opens the question again, so the player can retry repeatedly or give up at any
// round.
TEST(Start, AFailedPostAsksToRetryOrSkipsToTheEndingUnposted) {
    AtTheEnd end;
    auto& game = end.game;
    ctr::player::tofinish();
    ASSERT_TRUE(game.net->answerRank(std::nullopt));
    auto* ask = game.dialog<FakeConfirm>(scr::kContinueDialog);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->key, "net_desc");
    // Answer 1 sends a second post, which is made to fail as well to bring the question back.
    ASSERT_TRUE(ask->answer(1));
    ASSERT_EQ(game.net->rankPosts.size(), 2u) << "retried";
    ASSERT_TRUE(game.net->answerRank(std::nullopt));
    ask = game.dialog<FakeConfirm>(scr::kContinueDialog);
    ASSERT_TRUE(ask);
    // Answer 0 opens the ending without a posted score. `finishGame` stays unset because it is the
    // server's reply that sets it.
    ASSERT_TRUE(ask->answer(0));
    EXPECT_TRUE(game.scene().findDialog(scr::kEndDialog));
    EXPECT_FALSE(game.save().finishGame.value_or(false));

    // The ending's leave choice ends the game.
    game.dialog<game_support::FakeEnd>(scr::kEndDialog)->tap();
    // The ending asks through the same confirm dialog, and here 0 means leaving: the cover opens
    // and the stored game is cleared.
    game.dialog<FakeConfirm>(scr::kContinueDialog)->answer(0);
    EXPECT_EQ(game.scene().getName(), scr::kCoverScene);
    EXPECT_FALSE(mdl::isHasSaveData());
}

// The audio engine as the ambience drives it: plays by file and the ids stopped.
class RecordingPlayer final : public audio::Player {
public:
    // The audio module takes ownership of the player, so the list of stopped ids is shared with
    // the test, which can read it without reaching the player.
    explicit RecordingPlayer(std::shared_ptr<std::vector<int>> stops) : stops_(std::move(stops)) {}
    // Hands out the ids 1, 2, 3 and so on, which tells the sounds apart. The finish callback is
    // dropped, so a sound never reports its end by itself.
    int play(const std::string&, bool, std::function<void()>) override { return next_++; }
    void stop(int id) override { stops_->push_back(id); }
    // Records nothing, so the night loop appears in the list only when it is stopped by its own
    // id.
    void stopAll() override {}

private:
    std::shared_ptr<std::vector<int>> stops_;
    int next_ = 1;
};

TEST(Start, LeavingForTheCoverStopsTheAmbienceAndDropsTheConversation) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "the game finished" : "the game left");
        GameDriver game;
        auto stops = std::make_shared<std::vector<int>>();
        // Installed before the game starts, so the sounds of this round get their ids from this
        // player.
        audio::setup(std::make_unique<RecordingPlayer>(stops));
        game.startNewGame("Ann", "hunter");
        game.advance(0.5);
        ctr::player::enterView(ctr::player::kPlaceMap);
        // One o'clock on the place map is what makes `checkPlaceSound` start the night loop.
        game.save().time.hour = 1;
        ctr::player::checkPlaceSound();
        ASSERT_TRUE(ctr::player::isPlayNightSound());
        // Looked up while the loop is playing; after leaving, the sound may no longer be
        // registered under its name.
        const int night = audio::getSoundInfo("night")->id;
        // A reference to the running conversation. Leaving must make it outdated, so that a late
        // answer cannot act on the next game.
        const ctr::quest::TalkRef talk = ctr::quest::startTalk();

        finished ? ctr::player::finishGame() : ctr::player::exitToCover();
        EXPECT_NE(std::find(stops->begin(), stops->end(), night), stops->end())
            << "the night loop would sound on over the cover";
        EXPECT_FALSE(ctr::player::isPlayNightSound());
        EXPECT_FALSE(ctr::quest::isCurrent(talk));
        // The player is shared by the whole program, so it is removed before the next round sets
        // up its own.
        audio::shutdown();
    }
}

TEST(Start, RevivalRestoresStatesByItsFactorAndAHalfOneEmptiesOnlyTheBag) {
    struct Case {
        bool standing, full;
        double state;
        bool bagKept;
    };
    // The half revival gives 50 and empties the bag, and both full ones give 100 and keep it.
    // Standing changes nothing but the place.
    for (const Case c :
         {Case{false, false, 50, false}, Case{false, true, 100, true}, Case{true, true, 100, true}}) {
        SCOPED_TRACE(std::to_string(c.standing) + std::to_string(c.full));
        GameDriver game;
        game.startNewGame("Ann", "beginner");
        game.advance(0.5);
        mdl::addItem(game.save(), "bag", "wood", 2);
        // Wood in two boxes, to show that the loss is limited to the bag.
        mdl::addItem(game.save(), "bigBox", "wood", 5);
        // Away from home, so that standing (forest) and not standing (home) lead to different
        // cities.
        game.save().place.curCity = "forest";
        game.save().isDead = true;
        game.save().player.states["moist"].amount = 0;
        // Temperature is centred on 0 instead of filling up, so it is expected back at 0 after a
        // half revival as well as a full one.
        game.save().player.states["temp"].amount = -40;
        const int writes = game.store.writes(kSave);
        ctr::player::resurrect(c.standing, c.full);
        EXPECT_FALSE(game.save().isDead);
        EXPECT_EQ(game.save().player.states["moist"].amount, c.state);
        EXPECT_EQ(game.save().player.states["full"].amount, c.state);
        EXPECT_EQ(game.save().player.states["temp"].amount, 0);
        EXPECT_EQ(mdl::getItem(game.save(), "bag", "wood").has_value(), c.bagKept);
        EXPECT_TRUE(mdl::getItem(game.save(), "bigBox", "wood"));
        EXPECT_EQ(game.save().place.curCity, c.standing ? "forest" : "home");
        game.advance(0.2);
        // The standing case is the telling one: in the forest the general request would refuse to
        // write.
        EXPECT_GE(game.store.writes(kSave), writes + 1) << "a revival saves wherever the hero stands";
    }
}

TEST(Start, EachWatchedAdvertGivesOneRewardAndCountsIt) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    game.advance(0.5);
    ctr::player::adsSuccess();
    ctr::player::adsSuccess();
    // The second reward is added to the first, giving one entry of 2, and the settings data keep a
    // matching count.
    auto reward = mdl::getItem(game.save(), "rewardBox_send", "AdReward");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->stack->amount, 2);
    EXPECT_EQ(mdr::data().reward.at("AdReward").count, 2);
    game.advance(0.2);
    // The message shows up after some time has passed, so the clock is advanced before looking for
    // it.
    ASSERT_FALSE(game_support::FakeToast::shown().empty());
    EXPECT_NE(game_support::FakeToast::shown().front().find("#33FF0A"), std::string::npos);

    // The first check finds no video and fetches one; the second finds one ready and does nothing.
    // That leaves a single fetch.
    game.ads->ready = false;
    ctr::player::adsCheck();
    game.ads->ready = true;
    ctr::player::adsCheck();
    EXPECT_EQ(game.ads->fetches, 1) << "only without a ready video";
}

// The claim is remembered in the save's `shared` flag, which the call both tests and sets, so a
// repeated report from the share service returns false.
TEST(Start, TheShareRevivalIsGrantedOncePerGame) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    EXPECT_TRUE(ctr::player::claimShareRevival());
    EXPECT_TRUE(game.save().shared.value_or(false));
    EXPECT_FALSE(ctr::player::claimShareRevival()) << "a share reported twice revives once";
    // A new game brings a new save with the flag unset.
    game.startNewGame("Bo", "beginner");
    EXPECT_TRUE(ctr::player::claimShareRevival()) << "a new game may share again";
}

TEST(Start, OnlyAPhoneWithItsServicesPaysForTheFullRevivalOrShowsAdverts) {
    GameDriver game;
    game.startNewGame("Ann", "beginner");
    EXPECT_FALSE(ctr::player::canPayFullRevival()) << "the desktop has no share and no advert";
    EXPECT_FALSE(ctr::player::canShowAds()) << "even with a bridge registered";
    // Pretends to be a phone for the rest of the test. The checks above had to run before it, on
    // the plain desktop.
    testing_support::ScopedNativeBridge phone(
        std::make_shared<testing_support::FakeNativeBridge>(engine::Platform::IOS));
    EXPECT_TRUE(ctr::player::canPayFullRevival());
    EXPECT_TRUE(ctr::player::canShowAds());
    // Takes away just the advert bridge, so the phone platform alone is shown not to be enough for
    // adverts.
    sdkManager::registerBridge(scr::kAdsBridge, nullptr);
    EXPECT_FALSE(ctr::player::canShowAds()) << "a phone build without the advert bridge";
}

}  // namespace
