/*
 * Points the process-wide FileSystem at a temporary tree and checks how names are looked up below
 * its search roots, which names it refuses, and what it logs. The fixture saves the resource root
 * and the search roots before changing them and puts them back afterwards, because later tests in
 * the same process share the instance. Log lines land in lines_, so a test can demand exactly one
 * line for a failure and none for a success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace {

using engine::FileSystem;

// Points the shared file system at a small tree and records the console lines; restores both after.
class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        saved_root_ = fs().resourceRoot();
        saved_roots_ = fs().searchRoots();
        tmp_.write("game/src/both.txt", "from src");
        tmp_.write("game/res/both.txt", "from res");
        tmp_.write("game/res/Common/only-res.json", "{}");
        tmp_.write("outside.txt", "secret");
        fs().setResourceRoot((tmp_.path() / "game").string());
        fs().clearSearchRoots();
        fs().addSearchRoot("src/");
        fs().addSearchRoot("res/");
        // Installed last, so lines_ starts without anything the setup itself might log.
        engine::log::setSink(
            [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it has to go before the fixture is destroyed.
        engine::log::setSink({});
        fs().setResourceRoot(saved_root_);
        fs().clearSearchRoots();
        for (const auto& root : saved_roots_) fs().addSearchRoot(root);
    }
    static FileSystem& fs() { return FileSystem::instance(); }

    testing_support::TempDir tmp_;
    std::vector<std::string> lines_;

private:
    std::string saved_root_;
    std::vector<std::string> saved_roots_;
};

// A plain TEST, without the fixture, so it sees the settings the program starts with; it relies on
// the other tests restoring them.
TEST(FileSystemDefaults, BuildResourceRootWithSrcBeforeRes) {
    EXPECT_EQ(FileSystem::instance().resourceRoot(), WH_RESOURCE_ROOT);
    EXPECT_EQ(FileSystem::instance().searchRoots(), (std::vector<std::string>{"src/", "res/"}));
}

TEST_F(FileSystemTest, SrcIsSearchedBeforeRes) {
    EXPECT_EQ(fs().readText("both.txt"), "from src");
    EXPECT_EQ(fs().fullPath("both.txt"), (tmp_.path() / "game/src/both.txt").string());
    EXPECT_EQ(fs().readText("Common/only-res.json"), "{}");
    EXPECT_TRUE(fs().exists("./Common/only-res.json"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileSystemTest, MissingFileIsOneLineNamingIt) {
    EXPECT_FALSE(fs().exists("Common/missing.json"));  // an existence test is no error
    EXPECT_TRUE(lines_.empty());

    EXPECT_FALSE(fs().readText("Common/missing.json"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Common/missing.json"), std::string::npos) << lines_[0];

    lines_.clear();
    // Common exists below res/, so this fails for being a folder, not for being absent.
    EXPECT_FALSE(fs().readText("Common"));  // a folder is not a file
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(FileSystemTest, NamesThatEscapeTheRootsAreRefused) {
    // outside.txt really exists, so a climbing name that got through would read it.
    // "../src/both.txt" would even land back inside a root and is still refused. The last name is
    // 14 bytes with a NUL after "both.txt"; treated as a C string it would name an existing file.
    const std::string names[] = {
        "../../outside.txt",
        "Common/../../../outside.txt",
        "../src/both.txt",
        (tmp_.path() / "outside.txt").string(),  // absolute
        "",
        std::string("both.txt\0/../x", 14),
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        lines_.clear();
        EXPECT_FALSE(fs().readText(name));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("refused"), std::string::npos) << lines_[0];
        EXPECT_FALSE(fs().exists(name));
        EXPECT_FALSE(fs().fullPath(name));
    }
}

TEST_F(FileSystemTest, ExtraRootsFollowInOrderWithoutDuplicates) {
    tmp_.write("extra/late.txt", "late");
    // Absolute paths are refused as names but accepted as roots.
    fs().addSearchRoot((tmp_.path() / "extra").string());  // absolute root
    fs().addSearchRoot("src/");
    // src/, res/ and the extra folder: adding src/ a second time changes nothing.
    EXPECT_EQ(fs().searchRoots().size(), 3u);
    EXPECT_EQ(fs().readText("late.txt"), "late");

    fs().clearSearchRoots();
    EXPECT_FALSE(fs().readText("both.txt"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("no search roots"), std::string::npos) << lines_[0];
}

TEST_F(FileSystemTest, ReadFileKeepsBytesAndAnswersNothingForFolders) {
    tmp_.write("bytes.bin", std::string("a\0b\xff", 4));
    // readFile takes a path as it is, without the search roots. The explicit length of 4 keeps the
    // bytes after the NUL in the comparison.
    EXPECT_EQ(engine::readFile((tmp_.path() / "bytes.bin").string()), std::string("a\0b\xff", 4));
    EXPECT_FALSE(engine::readFile((tmp_.path() / "nope.bin").string()));
    EXPECT_FALSE(engine::readFile(tmp_.path().string()));
}

}  // namespace
