/*
 * Records calls to the outside services and lets a test answer or count them. Score posts keep
 * their handlers until answered in order, and analytics ids pass a step check before they are
 * sent. The store pairs the game's key-value store with a second SQLite connection to the same
 * file, where triggers keep a write count per key.
 */
#include "support/game/FakeServices.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

#include "app/models/gameData/Current.h"

namespace game_support {

void FakeNet::notice(const std::string& playerName, Reply reply) {
    noticeAsks.push_back(playerName);
    noticeReplies.push_back(std::move(reply));
}

void FakeNet::addnotice(int templateId, const std::vector<std::string>& args) {
    posts.emplace_back(templateId, args);
}

void FakeNet::addrank(const std::string& playerName, double score, PostReply reply) {
    rankPosts.push_back({playerName, score, std::move(reply)});
}

bool FakeNet::answerRank(std::optional<ctr::screens::RankPost> reply) {
    if (answered_ >= rankPosts.size()) return false;
    // The handler is copied and the index advanced before the call, so a handler that posts
    // another score can grow the list without harm and the next answer goes to the next post.
    auto handler = rankPosts[answered_++].reply;
    if (handler) handler(std::move(reply));
    return true;
}

void FakeAnalytics::resetEvent(int step) {
    expected = step;
    ++resets;
}

void FakeAnalytics::setEvent(const std::string& eventId) {
    auto digits = eventId.find_first_of("0123456789");
    if (digits == std::string::npos) return;
    // The step is the first run of digits in the id. With expected at 101, "a101" is sent and
    // expected becomes 102; a second "a101" or an early "a103" is dropped. An id without digits is
    // dropped too.
    if (std::atoi(eventId.c_str() + digits) != expected) return;
    ++expected;
    setSpecialEvent(eventId);
}

void FakeAnalytics::setSpecialEvent(const std::string& eventId) {
    sent.push_back(eventId);
    // The id is also written into the running game's save, not just the record.
    mdl::current().statistics.push_back(eventId);
}

CountingStore::CountingStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wh-game-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    const std::string path = (folder_ / "store.db").string();
    // Opened before the triggers are created, because SQLite refuses a trigger on a table that
    // does not exist.
    store_ = engine::KeyValueStore::open(path);
    if (!store_ || sqlite3_open(path.c_str(), &counter_) != SQLITE_OK) throw std::runtime_error("no store");
    // Every insert or update of a key counts once, whichever connection made it.
    const char* sql =
        "CREATE TABLE IF NOT EXISTS writes (key TEXT PRIMARY KEY, n INTEGER NOT NULL);"
        "CREATE TRIGGER IF NOT EXISTS count_insert AFTER INSERT ON kv BEGIN "
        "INSERT INTO writes (key, n) VALUES (NEW.key, 1) ON CONFLICT (key) DO UPDATE SET n = n + 1; END;"
        "CREATE TRIGGER IF NOT EXISTS count_update AFTER UPDATE ON kv BEGIN "
        "INSERT INTO writes (key, n) VALUES (NEW.key, 1) ON CONFLICT (key) DO UPDATE SET n = n + 1; END;";
    // A key inserted once and updated twice ends with n = 3.
    if (sqlite3_exec(counter_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(counter_));
    }
}

CountingStore::~CountingStore() {
    store_.reset();
    sqlite3_close(counter_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

int CountingStore::writes(const std::string& key) const {
    sqlite3_stmt* stmt = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(counter_, "SELECT n FROM writes WHERE key = ?1", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // A key never written has no row, so the count stays 0.
        if (sqlite3_step(stmt) == SQLITE_ROW) n = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return n;
}

}  // namespace game_support
