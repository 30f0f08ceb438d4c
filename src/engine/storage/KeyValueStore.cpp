#include "engine/storage/KeyValueStore.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Leaves a shared statement ready for its next use, however the call ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// False for text over SQLite's length limit.
bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC: the text outlives the step, StatementUse clears the binding afterwards.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Runs a pragma and answers its first column, "" when it gives none.
std::string pragma(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    const bool row = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
                     sqlite3_step(statement) == SQLITE_ROW;
    const unsigned char* text = row ? sqlite3_column_text(statement, 0) : nullptr;
    if (text) answer = reinterpret_cast<const char*>(text);
    sqlite3_finalize(statement);
    return answer;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        log::error("storage: cannot open \"" + path + "\": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, path));
    sqlite3_busy_timeout(db, 2000);
    // First touch of the file: also tells a file that is no store.
    char* message = nullptr;
    if (sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr,
                     &message) != SQLITE_OK) {
        log::error("storage: cannot use \"" + path + "\": " + (message ? message : sqlite3_errmsg(db)));
        sqlite3_free(message);
        return nullptr;
    }
    // A commit is on disk when it returns, and a crash mid-write leaves the last commit intact.
    const std::string mode = pragma(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal" && mode != "memory") {
        log::warn("storage: \"" + path + "\" keeps journal mode \"" + mode +
                  "\", writes stay atomic but slower");
    }
    pragma(db, "PRAGMA synchronous=FULL");
    if (!store->prepare()) return nullptr;
    return store;
}

KeyValueStore::KeyValueStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
    for (sqlite3_stmt* statement : {get_, contains_, set_, remove_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

bool KeyValueStore::prepare() {
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&get_, "SELECT value FROM kv WHERE key = ?1"},
        {&contains_, "SELECT 1 FROM kv WHERE key = ?1"},
        {&set_,
         "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value"},
        {&remove_, "DELETE FROM kv WHERE key = ?1"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) !=
            SQLITE_OK) {
            log::error("storage: cannot prepare for \"" + path_ + "\": " + sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

std::string KeyValueStore::get(const std::string& key) const {
    StatementUse use(get_);
    const int rc = bindText(get_, 1, key) ? sqlite3_step(get_) : SQLITE_TOOBIG;
    if (rc == SQLITE_ROW) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 0));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0))) : std::string();
    }
    if (rc != SQLITE_DONE) log::error("storage: cannot read \"" + key + "\": " + sqlite3_errmsg(db_));
    return {};
}

bool KeyValueStore::contains(const std::string& key) const {
    StatementUse use(contains_);
    const int rc = bindText(contains_, 1, key) ? sqlite3_step(contains_) : SQLITE_TOOBIG;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        log::error("storage: cannot read \"" + key + "\": " + sqlite3_errmsg(db_));
    }
    return rc == SQLITE_ROW;
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
    StatementUse use(set_);
    if (!bindText(set_, 1, key) || !bindText(set_, 2, value) || sqlite3_step(set_) != SQLITE_DONE) {
        log::error("storage: cannot write \"" + key + "\" to \"" + path_ + "\": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool KeyValueStore::remove(const std::string& key) {
    StatementUse use(remove_);
    if (!bindText(remove_, 1, key) || sqlite3_step(remove_) != SQLITE_DONE) {
        log::error("storage: cannot remove \"" + key + "\" from \"" + path_ + "\": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::string userDataDirectory() {
    if (char* prefPath = SDL_GetPrefPath("wildhome", "wildhome")) {
        std::string folder = prefPath;
        SDL_free(prefPath);
        return folder;
    }
    // Same layout as SDL's answer, so saves are found whichever of the two gave the folder.
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* account = getpwuid(getuid())) home = account->pw_dir;
    }
    if (home && *home) {
        const std::string folder = std::string(home) + "/.local/share/wildhome/wildhome/";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) {
            log::warn(std::string("storage: no preference folder from SDL (") + SDL_GetError() + "), using " +
                      folder);
            return folder;
        }
    }
    log::error(std::string("storage: no user data folder (") + SDL_GetError() +
               "), using the working folder");
    return "./";
}

}  // namespace engine
