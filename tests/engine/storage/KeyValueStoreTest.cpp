#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using engine::KeyValueStore;

TEST(KeyValueStore, RoundTripOverwriteAndMissingKeys) {
    auto store = KeyValueStore::open(":memory:");
    ASSERT_TRUE(store);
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
    const std::string bytes("a\0b'); DROP TABLE kv; --", 25);
    EXPECT_TRUE(store->set(bytes, bytes));
    EXPECT_EQ(store->get(bytes), bytes);
    EXPECT_EQ(store->get("SAVE_DATA"), "second");

    EXPECT_TRUE(store->remove("SAVE_DATA"));
    EXPECT_FALSE(store->contains("SAVE_DATA"));
    EXPECT_TRUE(store->remove("never-there"));
}

TEST(KeyValueStore, FileStoreSurvivesReopen) {
    testing_support::TempDir tmp;
    const std::string path = (tmp.path() / "store.db").string();
    const std::string big(100 * 1024, 'x');
    {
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
    const std::string paths[] = {(tmp.path() / "not-a-db").string(),
                                 (tmp.path() / "no/such/folder.db").string()};
    for (const auto& path : paths) {
        lines.clear();
        EXPECT_FALSE(KeyValueStore::open(path));
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    }
    engine::log::setSink({});
}

// Value number i: one repeated letter with a length tied to it, so a mix or a cut is visible.
std::string crashValue(int i) {
    const int letter = i % 26;
    return std::string(100 * 1024 + letter, static_cast<char>('a' + letter));
}

bool isWrittenValue(const std::string& value) {
    if (value.empty()) return false;
    const int letter = value[0] - 'a';
    return letter >= 0 && letter < 26 && value == crashValue(letter);
}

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
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "writer exited early with status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited early with status " << status;

        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store);
        const std::string value = store->get("SAVE_DATA");
        EXPECT_TRUE(isWrittenValue(value)) << "length " << value.size();
        store.reset();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
}

TEST(UserDataDirectory, CreatedBelowHomeEndingInSlash) {
    testing_support::TempDir tmp;
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";

    setenv("HOME", (tmp.path() / "home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    std::filesystem::create_directories(tmp.path() / "home");
    const std::string usual = engine::userDataDirectory();

    // A data home that cannot hold folders: the fallback gives the same layout below HOME.
    tmp.write("not-a-folder", "");
    setenv("XDG_DATA_HOME", (tmp.path() / "not-a-folder").c_str(), 1);
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    const std::string fallback = engine::userDataDirectory();
    engine::log::setSink({});

    setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");

    const std::string expected = (tmp.path() / "home/.local/share/wildhome/wildhome/").string();
    EXPECT_EQ(usual, expected);
    EXPECT_EQ(fallback, expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

}  // namespace
