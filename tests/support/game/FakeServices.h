#pragma once
// Stand-ins for the outside services: the network client, the advert,
// analytics and helper bridges, and a device store that counts its writes.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/screens/Platform.h"
#include "engine/storage/KeyValueStore.h"

namespace game_support {

// The network: records every request; replies are held until the test answers them.
class FakeNet : public ctr::screens::NetClient {
public:
    // One score post and the handler its reply goes to.
    struct RankPost {
        std::string name;
        double score = 0;
        PostReply reply;
    };

    void notice(const std::string& playerName, Reply reply) override;
    void addnotice(int templateId, const std::vector<std::string>& args) override;
    void addrank(const std::string& playerName, double score, PostReply reply) override;

    // Answers the oldest unanswered score post (nothing: a failed request); false when none waits.
    bool answerRank(std::optional<ctr::screens::RankPost> reply);

    std::vector<std::string> noticeAsks;                          // player names polled
    std::vector<std::pair<int, std::vector<std::string>>> posts;  // milestones posted
    std::vector<RankPost> rankPosts;                              // every score post
    std::vector<Reply> noticeReplies;                             // unanswered polls

private:
    std::size_t answered_ = 0;
};

// The analytics bridge with the funnel's ordering: an ordered id goes out only as the
// expected step, which then advances.
class FakeAnalytics : public ctr::screens::AnalyticsBridge {
public:
    void callBack(const engine::json::Json&) override {}
    void setAccount(const std::string& playerName) override { accounts.push_back(playerName); }
    void resetEvent(int step) override;
    void setEvent(const std::string& eventId) override;
    void setSpecialEvent(const std::string& eventId) override;

    std::vector<std::string> accounts;  // names reported
    std::vector<std::string> sent;      // ids sent, in order
    int expected = 101;                 // the next step the funnel sends
    int resets = 0;                     // how often the funnel was started again
};

// The advert bridge: a video is ready when the test says so.
class FakeAds : public ctr::screens::AdsBridge {
public:
    void callBack(const engine::json::Json&) override {}
    bool getAdsStatus() const override { return ready; }
    void checkAds() override { ++fetches; }
    void showAds() override { ++shows; }

    bool ready = false;  // a video is ready
    int fetches = 0;     // fetch requests
    int shows = 0;       // videos played
};

// The helper bridge: counts its calls.
class FakeHelper : public ctr::screens::HelperBridge {
public:
    void callBack(const engine::json::Json&) override {}
    void share() override { ++shares; }
    void checkEvaluate() override { ++evaluations; }
    bool doMoreGame(engine::Node*) override { return false; }

    int shares = 0;       // share sheets opened
    int evaluations = 0;  // counts towards the rating prompt
};

// A device store in a temporary file whose writes are counted per key by the
// database itself, so every write the game makes is seen, however it is made.
class CountingStore {
public:
    CountingStore();
    ~CountingStore();
    CountingStore(const CountingStore&) = delete;
    CountingStore& operator=(const CountingStore&) = delete;

    // The store to install for the game.
    std::shared_ptr<engine::KeyValueStore> store() const { return store_; }
    // How many times the key was written since the store was made.
    int writes(const std::string& key) const;
    // The stored text of the key ("" when none).
    std::string get(const std::string& key) const { return store_->get(key); }

private:
    std::filesystem::path folder_;
    std::shared_ptr<engine::KeyValueStore> store_;
    struct sqlite3* counter_ = nullptr;
};

}  // namespace game_support
