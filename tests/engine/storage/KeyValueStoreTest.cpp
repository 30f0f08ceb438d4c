/*
 * Exercises the SQLite-backed KeyValueStore, the FolderLock that admits one holder per folder, and
 * the choice of the user data folder. The store tests write values, close or damage the file, then
 * open it again and compare values, fault codes and sometimes the raw bytes. Two tests fork a
 * child and kill it, to show what a crash leaves behind; a byte sent through a pipe tells the
 * parent when the child has reached the state to be killed in. Tests that expect failures replace
 * the log sink, which is shared by the process, and reset it at their end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "support/ScopedEnv.h"
#include "support/StoreFiles.h"
#include "support/TempDir.h"

namespace {

using engine::KeyValueStore;

TEST(KeyValueStore, RoundTripOverwriteAndMissingKeys) {
    auto store = KeyValueStore::open(":memory:");
    ASSERT_TRUE(store);
    // get answers a missing key with an empty string, so contains is what tells a missing key from
    // a stored empty value.
    EXPECT_EQ(store->get("SAVE_DATA"), "");
    EXPECT_FALSE(store->contains("SAVE_DATA"));

    const std::string json = "{\"name\":\"\u8349\",\"n\":1}";
    EXPECT_TRUE(store->set("SAVE_DATA", json));
    EXPECT_EQ(store->get("SAVE_DATA"), json);
    EXPECT_TRUE(store->set("SAVE_DATA", "second"));
    EXPECT_EQ(store->get("SAVE_DATA"), "second");

    // Empty and binary-looking values are kept exactly; an empty value still counts as stored.
    EXPECT_TRUE(store->set("empty", ""));
    EXPECT_TRUE(store->contains("empty"));
    // The length of 25 counts the 24 characters and the literal's closing NUL, so the text has one
    // NUL inside and one at its end. Used as key and value, it shows that neither is cut at a NUL
    // nor run as SQL; the check of SAVE_DATA afterwards proves the table is still there.
    const std::string bytes("a\0b'); DROP TABLE kv; --", 25);
    EXPECT_TRUE(store->set(bytes, bytes));
    EXPECT_EQ(store->get(bytes), bytes);
    EXPECT_EQ(store->get("SAVE_DATA"), "second");

    EXPECT_TRUE(store->remove("SAVE_DATA"));
    EXPECT_FALSE(store->contains("SAVE_DATA"));
    // Removing a key that was never stored counts as success.
    EXPECT_TRUE(store->remove("never-there"));
}

TEST(KeyValueStore, FileStoreSurvivesReopen) {
    testing_support::TempDir tmp;
    const std::string path = (tmp.path() / "store.db").string();
    const std::string big(100 * 1024, 'x');
    {
        // The inner scope closes the store, so the second open has to get its values from the
        // file.
        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->set("ROM_DATA", "{\"lang\":\"en\"}"));
        ASSERT_TRUE(store->set("SAVE_DATA", "old"));
        ASSERT_TRUE(store->set("SAVE_DATA", big));
    }
    auto store = KeyValueStore::open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("ROM_DATA"), "{\"lang\":\"en\"}");
    EXPECT_EQ(store->get("SAVE_DATA"), big);
}

TEST(KeyValueStore, UnusableFileIsOneLineNamingThePath) {
    testing_support::TempDir tmp;
    tmp.write("not-a-db", std::string(4096, 'j'));
    std::vector<std::string> lines;
    engine::log::setSink([&lines](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    // One path is a file of the right kind of size but no database; the other lies in folders that
    // do not exist and that open is expected not to make.
    const std::string paths[] = {(tmp.path() / "not-a-db").string(),
                                 (tmp.path() / "no/such/folder.db").string()};
    for (const auto& path : paths) {
        lines.clear();
        EXPECT_FALSE(KeyValueStore::open(path));
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    }
    // The sink refers to the local lines, so it is removed before they go out of scope.
    engine::log::setSink({});
}

// A closed store holding a save of about 100 KB, as the game leaves it.
std::string makeStore(const std::filesystem::path& file) {
    auto store = KeyValueStore::open(file.string());
    if (!store || !store->set("ROM_DATA", "{\"lang\":\"en\"}") ||
        !store->set("SAVE_DATA", std::string(100 * 1024, 's'))) {
        // An empty string means the store could not be made; callers assert on it before they go
        // on.
        return {};
    }
    // Closing the store first lets SQLite finish with the file, so the bytes read next are those
    // of a store at rest.
    store.reset();
    return testing_support::fileBytes(file);
}

TEST(KeyValueStore, AStoreThatCannotBeUsedSaysWhyAndIsLeftAsItWas) {
    using engine::StoreFault;
    using testing_support::fileBytes;
    using testing_support::writeBytes;
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    struct Case {
        const char* name;
        // Gets the path of a good store and its full bytes, and leaves a spoiled file in its
        // place.
        std::function<void(const std::filesystem::path& file, const std::string& whole)> spoil;
        StoreFault fault;
    };
    // The cuts range from less than a page to a single missing byte. SQLite files are made of
    // whole pages, so even that one byte leaves the last page incomplete. The last two cases are
    // sound databases that merely lack the expected table or its shape, and they must be told
    // apart from a store just the same.
    const Case cases[] = {
        {"cut at 4 KB", [](const auto& f, const std::string& w) { writeBytes(f, w.substr(0, 4096)); },
         StoreFault::Damaged},
        {"cut at 1000 bytes", [](const auto& f, const std::string& w) { writeBytes(f, w.substr(0, 1000)); },
         StoreFault::Damaged},
        {"cut at 60 KB", [](const auto& f, const std::string& w) { writeBytes(f, w.substr(0, 60000)); },
         StoreFault::Damaged},
        {"cut by one byte",
         [](const auto& f, const std::string& w) { writeBytes(f, w.substr(0, w.size() - 1)); },
         StoreFault::Damaged},
        {"random bytes",
         [](const auto& f, const std::string&) { writeBytes(f, testing_support::randomBytes(8192)); },
         StoreFault::Damaged},
        {"another program's database",
         [](const auto& f, const std::string&) {
             // Removed first, so the SQL builds a new database instead of adding a table to the
             // good store.
             std::filesystem::remove(f);
             testing_support::runSql(f, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
         },
         StoreFault::Damaged},
        {"a kv table of another shape",
         [](const auto& f, const std::string&) {
             std::filesystem::remove(f);
             testing_support::runSql(f, "CREATE TABLE kv (k TEXT, v TEXT)");
         },
         StoreFault::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir tmp;
        const auto file = tmp.path() / "storage.db";
        const std::string whole = makeStore(file);
        ASSERT_FALSE(whole.empty());
        c.spoil(file, whole);
        // Taken after the spoiling and before open, so the comparison shows what open itself did
        // to the file.
        const std::string before = fileBytes(file);
        StoreFault fault = StoreFault::None;
        EXPECT_FALSE(KeyValueStore::open(file.string(), &fault));
        EXPECT_EQ(fault, c.fault) << engine::faultName(fault);
        EXPECT_EQ(fileBytes(file), before) << "the file is left byte for byte";
    }
    engine::log::setSink({});
}

TEST(KeyValueStore, AReadOnlyFileOrFolderAndAHeldLockAreToldAndPickedUpOnceGone) {
    using engine::StoreFault;
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    testing_support::TempDir tmp;
    const auto file = tmp.path() / "storage.db";
    const std::string whole = makeStore(file);
    ASSERT_FALSE(whole.empty());
    // Opens the store, checks that a store comes back exactly when no fault is reported, and
    // returns the fault. The store closes on return, so one probe cannot hold the file against the
    // next.
    auto openFault = [&] {
        StoreFault fault = StoreFault::None;
        auto store = KeyValueStore::open(file.string(), &fault);
        EXPECT_EQ(store != nullptr, fault == StoreFault::None);
        return fault;
    };
    {
        testing_support::ObeyFilePermissions obey;
        {
            testing_support::ReadOnly readOnly(file);
            EXPECT_EQ(openFault(), StoreFault::ReadOnly) << "a read-only file";
        }
        {
            // The file itself is writable again here. SQLite also needs to create a journal beside
            // the database, so a folder that takes no new files is enough to make the store
            // read-only.
            testing_support::ReadOnly readOnly(tmp.path());
            EXPECT_EQ(openFault(), StoreFault::ReadOnly) << "a read-only folder";
        }
    }
    {
        testing_support::HeldWriteLock lock(file);
        ASSERT_TRUE(lock.held());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(openFault(), StoreFault::Locked) << "a second connection holds the write lock";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
            << "the wait for a held lock stays short";
    }
    {
        // Here the store is open before the lock is taken, so the failure must come from set and
        // not from open.
        auto open = KeyValueStore::open(file.string());
        ASSERT_TRUE(open);
        testing_support::HeldWriteLock lock(file);
        ASSERT_TRUE(lock.held());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(open->set("SAVE_DATA", "new")) << "a lock taken while the store is open";
        EXPECT_EQ(open->lastFault(), StoreFault::Locked);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
            << "a save under a held lock never freezes the game for long";
        EXPECT_EQ(open->get("SAVE_DATA"), std::string(100 * 1024, 's')) << "reads go on under the lock";
    }
    // None of the failed opens, nor the refused save, changed a byte of the file.
    EXPECT_EQ(testing_support::fileBytes(file), whole);
    EXPECT_EQ(openFault(), StoreFault::None) << "once the lock and the permissions are back";
    engine::log::setSink({});
}

TEST(KeyValueStore, AFullStoreRefusesTheWriteAndKeepsTheOldValue) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    testing_support::TempDir tmp;
    engine::StoreFault fault = engine::StoreFault::None;
    // The third argument caps the size of the store at 64 KB: the 20 KB value fits, the 200 KB one
    // cannot.
    auto store = KeyValueStore::open((tmp.path() / "storage.db").string(), &fault, 64 * 1024);
    ASSERT_TRUE(store) << engine::faultName(fault);
    const std::string small(20 * 1024, 'a');
    ASSERT_TRUE(store->set("SAVE_DATA", small));
    EXPECT_EQ(store->lastFault(), engine::StoreFault::None);
    EXPECT_FALSE(store->set("SAVE_DATA", std::string(200 * 1024, 'b')));
    // Read before the get below, because lastFault tells of the latest call and a successful one
    // sets it back to None.
    EXPECT_EQ(store->lastFault(), engine::StoreFault::Full);
    EXPECT_EQ(store->get("SAVE_DATA"), small);
    EXPECT_EQ(store->lastFault(), engine::StoreFault::None) << "a read after a failed write succeeds";
    engine::log::setSink({});
}

TEST(FolderLock, OneHolderAtATimeAndACrashReleasesIt) {
    using Outcome = engine::FolderLock::Outcome;
    testing_support::TempDir tmp;
    const std::string folder = tmp.path().string();
    Outcome outcome{};
    auto first = engine::FolderLock::take(folder, outcome);
    ASSERT_TRUE(first);
    EXPECT_EQ(outcome, Outcome::Taken);
    EXPECT_FALSE(engine::FolderLock::take(folder, outcome));
    EXPECT_EQ(outcome, Outcome::HeldElsewhere) << "a second holder in the same folder";
    // Destroying the holder frees the folder; without this the child could not take it.
    first.reset();

    // A copy that dies holding the folder leaves it free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Outcome held{};
        auto lock = engine::FolderLock::take(folder, held);
        // The child takes the lock itself after the fork and reports only once it holds it. It
        // leaves by _exit, which skips destructors and exit handlers, so it does not clean up the
        // parent's temporary folder or carry on as a second test run.
        if (!lock || write(ready[1], "x", 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking for good.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_FALSE(engine::FolderLock::take(folder, outcome));
    EXPECT_EQ(outcome, Outcome::HeldElsewhere) << "another process holds it";
    // SIGKILL cannot be caught, so no destructor in the child runs and the system itself has to
    // let go of the lock.
    kill(child, SIGKILL);
    // kill may return before the child is gone; waiting for it makes sure the lock is released
    // before the next take.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(engine::FolderLock::take(folder, outcome));
    EXPECT_EQ(outcome, Outcome::Taken);
}

// Value number i: one repeated letter with a length tied to it, so a mix or a cut is visible.
std::string crashValue(int i) {
    // Value 0 is 102400 times 'a' and value 27 is 102401 times 'b'. The cycle of 26 lets a reader
    // rebuild the value from its first letter alone.
    const int letter = i % 26;
    return std::string(100 * 1024 + letter, static_cast<char>('a' + letter));
}

// Rebuilds the one value that starts with this letter and compares the whole: a text starting with
// 'c' must be 102402 times 'c', so a shorter one or one that turns into 'd' halfway fails. The
// empty check comes first because value[0] is read next.
bool isWrittenValue(const std::string& value) {
    if (value.empty()) return false;
    const int letter = value[0] - 'a';
    return letter >= 0 && letter < 26 && value == crashValue(letter);
}

// Runs in the child and ends by the parent's signal or by an exit code that names the failed step:
// 2 for opening, 3 for storing, 4 for reporting. The byte is sent once, after value 0 is stored,
// so from then on the parent may demand a whole value.
[[noreturn]] void writeUntilKilled(const std::string& path, int readyFd) {
    auto store = KeyValueStore::open(path);
    if (!store) _exit(2);
    for (int i = 0;; ++i) {
        if (!store->set("SAVE_DATA", crashValue(i))) _exit(3);
        if (i == 0 && write(readyFd, "x", 1) != 1) _exit(4);
    }
}

TEST(KeyValueStore, KillDuringWritesLeavesOneWholeValue) {
    std::random_device seeder;
    // The seed goes into the trace, so the delays of a failing run can be drawn again, though the
    // scheduling of the two processes still varies.
    const unsigned seed = seeder();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, 20000);

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        testing_support::TempDir tmp;
        const std::string path = (tmp.path() / "store.db").string();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            writeUntilKilled(path, ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;  // the first value is committed
        close(ready[0]);
        // A delay of 0 to 20 ms lets the kill land at varying points of the child's run of writes.
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checked only after waitpid, so the child is reaped and its status can be shown. The
        // number is the raw wait status, in which Linux keeps the exit code in the second byte:
        // code 3 shows as 768.
        ASSERT_TRUE(started) << "writer exited early with status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited early with status " << status;

        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store);
        const std::string value = store->get("SAVE_DATA");
        EXPECT_TRUE(isWrittenValue(value)) << "length " << value.size();
        // Closed first, so the plain SQLite connection below looks at the file on its own.
        store.reset();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        // Finalized first, since sqlite3_close refuses to close a connection that still has open
        // statements.
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
}

TEST(UserDataFolder, BelowHomeEndingInSlashAndNeverTheWorkingFolder) {
    testing_support::TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "home");
    // A regular file where a folder is wanted: nothing can be created below it, whatever the
    // permissions.
    tmp.write("not-a-folder", "");
    const std::string expected = (tmp.path() / "home/.local/share/wildhome/wildhome/").string();
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    struct Case {
        const char* name;
        std::string home;
        // nullopt is passed on as a null pointer, which differs from an empty string.
        std::optional<std::string> dataHome;
        engine::DataFolder folder;
    };
    const Case cases[] = {
        {"the usual folder", (tmp.path() / "home").string(), std::nullopt, {expected, true}},
        // A data home that cannot hold folders: the fallback gives the same layout below HOME.
        {"the fallback",
         (tmp.path() / "home").string(),
         (tmp.path() / "not-a-folder").string(),
         {expected, true}},
        // Nowhere to make one: the answer says where it looked, and is not usable.
        {"none",
         (tmp.path() / "not-a-folder").string(),
         (tmp.path() / "not-a-folder").string(),
         {(tmp.path() / "not-a-folder/.local/share/wildhome/wildhome/").string(), false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables have to be in place before userDataFolder is called, and they last for
        // this round of the loop.
        testing_support::ScopedEnv home("HOME", c.home.c_str());
        testing_support::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome ? c.dataHome->c_str() : nullptr);
        const engine::DataFolder folder = engine::userDataFolder();
        EXPECT_EQ(folder.path, c.folder.path);
        EXPECT_EQ(folder.usable, c.folder.usable);
        if (folder.usable) {
            // The test made home but nothing below it, so a usable answer means the call created
            // the folders too.
            EXPECT_TRUE(std::filesystem::is_directory(folder.path));
        }
    }
    engine::log::setSink({});
}

}  // namespace
