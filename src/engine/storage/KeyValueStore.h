#pragma once
// Key-value storage of strings in one SQLite table. Every write is its own
// transaction with pragmas chosen so that a crash leaves either the old or the
// new value, never a mix. A missing key reads as "".

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Opens (creating) the store at path; ":memory:" gives a private in-memory
    // store. Nothing, with a console line naming the path, when it cannot open.
    static std::unique_ptr<KeyValueStore> open(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value stored under key; "" when there is none or it cannot be read.
    std::string get(const std::string& key) const;
    // Whether a value is stored under key (an empty value counts).
    bool contains(const std::string& key) const;
    // Stores value under key, replacing any old one. Whether the value reached the
    // disk; on failure the old value is kept.
    bool set(const std::string& key, const std::string& value);
    // Deletes key; whether that reached the disk (a missing key is no failure).
    bool remove(const std::string& key);

private:
    KeyValueStore(sqlite3* db, std::string path);
    // Prepares the statements every read and write reuses; false, with a console line, on failure.
    bool prepare();

    sqlite3* db_;
    std::string path_;  // for console lines
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* contains_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

// The user's data folder for this game (created when missing), ending in '/'.
std::string userDataDirectory();

}  // namespace engine
