#pragma once
// Key-value storage of strings in one SQLite table. Every write is its own
// transaction with pragmas chosen so that a crash leaves either the old or the
// new value, never a mix. A missing key reads as ""; every call leaves why it
// failed in lastFault(), so a store that cannot be read never passes for empty.

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Why a store cannot be used, in the terms the player is told.
enum class StoreFault {
    None,
    Damaged,      // the file is no store of ours: cut, overwritten, another program's database
    Locked,       // another program holds its write lock
    ReadOnly,     // the file or its folder refuses writes
    Full,         // no room on the disk, or the store reached its size cap
    Unavailable,  // it cannot be opened or reached for another reason (a read error, a missing folder)
};

// A short English name of the fault, for console lines.
const char* faultName(StoreFault fault);

class KeyValueStore {
public:
    // How long a call waits for another connection's write lock: short, so a held lock costs a
    // frame or two rather than freezing the game.
    static constexpr int kBusyWaitMs = 40;

    // Opens (creating) the store at path; ":memory:" gives a private in-memory store. The file is
    // checked whole and a write is tried (and rolled back), so a store that opens can be read and
    // written. Nothing, with a console line naming the path and `fault` set, when it cannot; the
    // file is then left as it was. A file holding tables but none of ours is Damaged and never
    // given a table. `maxBytes` (0: none) caps how large the file may grow.
    static std::unique_ptr<KeyValueStore> open(const std::string& path, StoreFault* fault = nullptr,
                                               int64_t maxBytes = 0);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value stored under key; "" when there is none or it cannot be read (lastFault tells).
    std::string get(const std::string& key) const;
    // Whether a value is stored under key (an empty value counts).
    bool contains(const std::string& key) const;
    // Stores value under key, replacing any old one. Whether the value reached the
    // disk; on failure the old value is kept.
    bool set(const std::string& key, const std::string& value);
    // Deletes key; whether that reached the disk (a missing key is no failure).
    bool remove(const std::string& key);
    // Why the last call failed; None after a call that succeeded.
    StoreFault lastFault() const { return fault_; }
    // The file the store lives in.
    const std::string& path() const { return path_; }

private:
    KeyValueStore(sqlite3* db, std::string path);
    // Prepares the statements every read and write reuses; false, with a console line, on failure.
    bool prepare();
    // Notes the outcome of a call from its SQLite result code; answers whether it succeeded.
    bool note(int rc, int success) const;

    sqlite3* db_;
    std::string path_;  // for console lines and the player's message
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* contains_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    mutable StoreFault fault_ = StoreFault::None;
};

// The user's data folder for this game.
struct DataFolder {
    std::string path;     // the folder, ending in '/'; where it was looked for when it is not usable
    bool usable = false;  // it exists (it was created when missing)
};

// The data folder: SDL's preference folder, else the same layout below the home folder. Never the
// working folder: with neither, the answer is not usable and names where it was looked for.
DataFolder userDataFolder();

}  // namespace engine
