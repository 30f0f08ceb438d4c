// A process killed while it writes the game save leaves the last save it
// completed: a child saves 500 different states and is killed with SIGKILL
// at a random moment; what it leaves must load and equal one of them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ModelFixture.h"
#include "app/models/gameData/SaveStore.h"
#include "engine/base/Random.h"

namespace mdl {
namespace {

using test::ModelTest;

constexpr int kSaves = 500;

class SaveCrashTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // A killed process leaves its writes in the page cache, so a memory-backed folder tests the
        // same thing as a disk, without the disk's flush time.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        folder_ = base / ("wh-save-crash-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        installStore(nullptr);
        std::filesystem::remove_all(folder_);
        ModelTest::TearDown();
    }

    // The n-th state the child writes: its day tells which it is, its size grows.
    GameSave stateFor(int n) const {
        GameSave state = game;
        state.time.day = n;
        state.time.hour = n % 24 + 0.5;
        for (int i = 0; i < n % 40; ++i)
            state.statistics.push_back("event_" + std::to_string(n) + "_" + std::to_string(i));
        state.box.at("bag").things.push_back(ItemStack{"wood", static_cast<double>(n), n, std::nullopt});
        return state;
    }

    // Runs a child that saves every state in turn; kills it after `killAfter` unless null.
    // Answers the seconds the child ran.
    double runChild(std::optional<std::chrono::microseconds> killAfter) {
        const std::string db = (folder_ / "store.db").string();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            installStore(engine::KeyValueStore::open(db));
            bool ok = true;
            for (int n = 1; n <= kSaves; ++n) ok = save(stateFor(n)) && ok;
            _exit(ok ? 0 : 1);
        }
        EXPECT_GT(child, 0);
        int status = 0;
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        } else {
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save of the child succeeds";
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        installStore(engine::KeyValueStore::open(db));
        return seconds;
    }

    // What the child left: nothing, or exactly one of the states it wrote. Answers its number (0: none).
    int checkLeftSave() {
        if (!isHasSaveData()) return 0;
        GameSave loaded;
        LoadResult result = load(loaded);
        EXPECT_TRUE(result) << result.error;
        const int n = loaded.time.day;
        EXPECT_GE(n, 1);
        EXPECT_LE(n, kSaves);
        EXPECT_EQ(loaded, stateFor(n));
        return n;
    }

    std::filesystem::path folder_;
};

TEST_F(SaveCrashTest, KilledWhileSavingLeavesASaveThatLoads) {
    const double whole = runChild(std::nullopt);
    EXPECT_EQ(checkLeftSave(), kSaves);
    int interrupted = 0;  // rounds killed between two saves
    for (int round = 0; round < 4; ++round) {
        const auto after =
            std::chrono::microseconds(static_cast<int64_t>(engine::random().real() * whole * 1e6));
        SCOPED_TRACE("killed after " + std::to_string(after.count()) + " us");
        runChild(after);
        const int left = checkLeftSave();
        if (left > 0 && left < kSaves) ++interrupted;
    }
    EXPECT_GT(interrupted, 0) << "the kills must land while the child is saving";
}

}  // namespace
}  // namespace mdl
