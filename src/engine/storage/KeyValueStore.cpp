/*
 * Keeps string pairs in the SQLite table kv through four statements that are prepared once and
 * reused. open() runs a path through a series of checks, from integrity to a trial write, before
 * the store object takes over the connection. After that the reads and writes share one pattern:
 * StatementUse guards the statement, bindText fills it, one step runs it, and the result code
 * becomes the fault that lastFault() reports. classify() reads the connection's latest error, so
 * it must run before another call on that connection replaces it.
 */
#include "engine/storage/KeyValueStore.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    // Without the reset, a read stopped at its row would keep its read transaction open. Clearing
    // the bindings drops pointers to the caller's strings, which may be gone by the next call.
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

// A statement's first row: its result code and its first column ("" when it gives none).
struct Answer {
    int rc = SQLITE_ERROR;
    std::string text;
};

// Runs a pragma or query and answers its first row.
Answer pragma(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Answer answer;
    // When this fails the statement stays null, the step is skipped and finalizing null does
    // nothing, so rc keeps the prepare error.
    answer.rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (answer.rc == SQLITE_OK) answer.rc = sqlite3_step(statement);
    const unsigned char* text = answer.rc == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    // The text belongs to the statement and must be copied before the finalize.
    if (text) answer.text = reinterpret_cast<const char*>(text);
    sqlite3_finalize(statement);
    return answer;
}

// What the last failure on a connection means for the player.
StoreFault classify(sqlite3* db) {
    // The low byte of an extended code is its primary code. SQLITE_IOERR_WRITE, 778, becomes 10,
    // SQLITE_IOERR, which has no case below, so the system error decides.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int error = sqlite3_system_errno(db);
    switch (code) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_SCHEMA:
            return StoreFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreFault::ReadOnly;
        case SQLITE_FULL:
            return StoreFault::Full;
        default:
            break;
    }
    if (error == ENOSPC || error == EDQUOT) return StoreFault::Full;
    if (error == EACCES || error == EPERM || error == EROFS) return StoreFault::ReadOnly;
    return StoreFault::Unavailable;
}

}  // namespace

const char* faultName(StoreFault fault) {
    switch (fault) {
        case StoreFault::None:
            return "no fault";
        case StoreFault::Damaged:
            return "damaged";
        case StoreFault::Locked:
            return "locked";
        case StoreFault::ReadOnly:
            return "read-only";
        case StoreFault::Full:
            return "full";
        case StoreFault::Unavailable:
            return "unavailable";
    }
    return "unknown";
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, StoreFault* fault,
                                                   int64_t maxBytes) {
    StoreFault ignored = StoreFault::None;
    StoreFault& why = fault ? *fault : ignored;
    why = StoreFault::None;
    sqlite3* db = nullptr;
    // Used while open() itself still owns the connection. The message is copied into a string
    // before the close, since SQLite's own text goes with the handle, and closing a null handle
    // does nothing.
    auto refuse = [&](const std::string& what, StoreFault found) -> std::unique_ptr<KeyValueStore> {
        why = found;
        log::error("storage: cannot use \"" + path + "\" (" + faultName(found) + "): " + what);
        sqlite3_close(db);
        return nullptr;
    };
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return refuse(db ? sqlite3_errmsg(db) : "out of memory", db ? classify(db) : StoreFault::Unavailable);
    }
    // Set before the first read, so that the checks below also wait briefly for a lock.
    sqlite3_busy_timeout(db, kBusyWaitMs);
    // SQLite can fall back to a read-only open and still report success, so the result above does
    // not settle this.
    if (sqlite3_db_readonly(db, "main") == 1) return refuse("opened for reading only", StoreFault::ReadOnly);
    // The whole file is read once, so a cut or overwritten store is found now, not mid-game.
    const Answer check = pragma(db, "PRAGMA quick_check");
    if (check.rc != SQLITE_ROW) return refuse(sqlite3_errmsg(db), classify(db));
    if (check.text != "ok") return refuse("damaged: " + check.text, StoreFault::Damaged);
    // SQLite reads the missing end of a cut page as zeros, which the check above cannot tell.
    std::error_code ec;
    const auto bytes = path == ":memory:" ? 0 : std::filesystem::file_size(path, ec);
    const auto pageSize = std::strtoull(pragma(db, "PRAGMA page_size").text.c_str(), nullptr, 10);
    // With 4096-byte pages, a file of 10000 bytes leaves 1808 over and is refused. A new file of 0
    // bytes passes, and the test is skipped when the size could not be read.
    if (!ec && pageSize > 0 && bytes % pageSize != 0) {
        return refuse("cut short: " + std::to_string(bytes) + " bytes are no whole number of pages",
                      StoreFault::Damaged);
    }
    const Answer tables = pragma(db, "SELECT count(*) FROM sqlite_master");
    if (tables.rc != SQLITE_ROW) return refuse(sqlite3_errmsg(db), classify(db));
    // Another program's database is left alone rather than given a table of ours.
    const char* create = tables.text == "0" ? "CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT)"
                                            : "SELECT key, value FROM kv LIMIT 0";
    if (sqlite3_exec(db, create, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A missing table or column comes back as plain SQLITE_ERROR, which classify() would call
        // Unavailable, so Damaged is named here.
        const StoreFault found = tables.text == "0" ? classify(db) : StoreFault::Damaged;
        return refuse(sqlite3_errmsg(db), found);
    }
    // A write tried and rolled back: a read-only file or folder and a held lock show now.
    if (sqlite3_exec(db,
                     "BEGIN IMMEDIATE; INSERT INTO kv (key, value) VALUES ('.probe', '') ON CONFLICT DO "
                     "NOTHING",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Fault and message are taken before the rollback, whose own result replaces them on the
        // connection.
        const StoreFault found = classify(db);
        const std::string what = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return refuse(what, found);
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The store now owns the connection and closes it in its destructor, so refuse(), which closes
    // it too, must not be used from here on.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, path));
    // A commit is on disk when it returns, and a crash mid-write leaves the last commit intact.
    const std::string mode = pragma(db, "PRAGMA journal_mode=WAL").text;
    if (mode != "wal" && mode != "memory") {
        log::warn("storage: \"" + path + "\" keeps journal mode \"" + mode +
                  "\", writes stay atomic but slower");
    }
    // In WAL mode FULL syncs the log at every commit, where NORMAL could lose the latest commits
    // in a power cut.
    pragma(db, "PRAGMA synchronous=FULL");
    if (maxBytes > 0 && pageSize > 0) {
        // Rounds down to whole pages: 1000000 bytes at 4096 a page give 244 pages, or 999424
        // bytes. A cap below one page becomes one page.
        const auto pages = std::max<int64_t>(1, maxBytes / static_cast<int64_t>(pageSize));
        pragma(db, ("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
    }
    if (!store->prepare()) {
        // Read while the store still lives, because returning destroys it and closes the
        // connection.
        why = classify(db);
        return nullptr;
    }
    return store;
}

KeyValueStore::KeyValueStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
    // Statements go first, since sqlite3_close refuses a connection that still has some. Those a
    // failed prepare() left null are harmless here.
    for (sqlite3_stmt* statement : {get_, contains_, set_, remove_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Stops at the first failure, leaving the later pointers null. The persistent flag tells SQLite
// that the statements will be kept for long.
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

// SQLITE_TOOBIG is handled ahead of classify() because callers also pass it when a bind failed and
// no step ran.
bool KeyValueStore::note(int rc, int success) const {
    fault_ = rc == success ? StoreFault::None : rc == SQLITE_TOOBIG ? StoreFault::Full : classify(db_);
    return fault_ == StoreFault::None;
}

std::string KeyValueStore::get(const std::string& key) const {
    StatementUse use(get_);
    const int rc = bindText(get_, 1, key) ? sqlite3_step(get_) : SQLITE_TOOBIG;
    if (rc == SQLITE_ROW) {
        fault_ = StoreFault::None;
        // Reading bytes with their length keeps a zero byte inside the value. An empty value may
        // give a null pointer, which becomes "". The string is built before StatementUse resets
        // the statement and ends the pointer's life.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(get_, 0));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(get_, 0))) : std::string();
    }
    // SQLITE_DONE here means that no row matched, so a missing key gives "" with the fault at
    // None.
    if (!note(rc, SQLITE_DONE)) log::error("storage: cannot read \"" + key + "\": " + sqlite3_errmsg(db_));
    return {};
}

bool KeyValueStore::contains(const std::string& key) const {
    StatementUse use(contains_);
    const int rc = bindText(contains_, 1, key) ? sqlite3_step(contains_) : SQLITE_TOOBIG;
    // Finding a row and finding none are both successful lookups, so a row is passed on as
    // SQLITE_DONE.
    if (!note(rc == SQLITE_ROW ? SQLITE_DONE : rc, SQLITE_DONE)) {
        log::error("storage: cannot read \"" + key + "\": " + sqlite3_errmsg(db_));
    }
    return rc == SQLITE_ROW;
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
    StatementUse use(set_);
    // The step runs only when both texts are bound. With no transaction open around it, the
    // statement commits by itself before it answers SQLITE_DONE.
    const int rc = bindText(set_, 1, key) && bindText(set_, 2, value) ? sqlite3_step(set_) : SQLITE_TOOBIG;
    if (!note(rc, SQLITE_DONE)) {
        log::error("storage: cannot write \"" + key + "\" to \"" + path_ + "\" (" + faultName(fault_) +
                   "): " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool KeyValueStore::remove(const std::string& key) {
    StatementUse use(remove_);
    const int rc = bindText(remove_, 1, key) ? sqlite3_step(remove_) : SQLITE_TOOBIG;
    if (!note(rc, SQLITE_DONE)) {
        log::error("storage: cannot remove \"" + key + "\" from \"" + path_ + "\": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

namespace {

// The folder, created when missing; whether it is there now.
bool makeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error for create_directories.
    return !ec && std::filesystem::is_directory(folder, ec);
}

}  // namespace

DataFolder userDataFolder() {
    if (char* prefPath = SDL_GetPrefPath("wildhome", "wildhome")) {
        // SDL creates the folder and ends the path with a separator. The path is copied into the
        // result before SDL's buffer is freed.
        DataFolder found{prefPath, true};
        SDL_free(prefPath);
        return found;
    }
    // Same layout as SDL's answer, so saves are found whichever of the two gave the folder.
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME are treated alike: the account's entry in the user database is
    // asked next.
    if (!home || !*home) {
        if (const passwd* account = getpwuid(getuid())) home = account->pw_dir;
    }
    if (!home || !*home) {
        log::error(std::string("storage: no user data folder (") + SDL_GetError() + ") and no home folder");
        // The tilde is not expanded; this path just names the place looked for, and usable stays
        // false.
        return DataFolder{"~/.local/share/wildhome/wildhome/", false};
    }
    DataFolder below{std::string(home) + "/.local/share/wildhome/wildhome/", false};
    below.usable = makeFolder(below.path);
    if (below.usable) {
        log::warn(std::string("storage: no preference folder from SDL (") + SDL_GetError() + "), using " +
                  below.path);
    } else {
        log::error(std::string("storage: no user data folder (") + SDL_GetError() + "), nor " + below.path);
    }
    return below;
}

}  // namespace engine
