/*
 * Checks that assets are written only inside their root folder. The first test tries the check on
 * the text of a path alone. The others call writeAssetFile in a fresh TempDir and then look at the
 * disk, because links and files standing in the way show only there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "engine/updater/AssetWriter.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(AssetWriterTest, OnlyPlainRelativePathsAreSafe) {
    for (const char* path : {"a.png", "Sound/click.wav", "a/b/c.d", "..a", "a..", "with space.txt"}) {
        EXPECT_TRUE(engine::isSafeAssetPath(path)) << path;
    }
    // The length 3 keeps the NUL and the "b"; built from the literal alone, the string would end
    // at "a", which is a plain path.
    const std::string withNul("a\0b", 3);
    for (const std::string& path :
         {std::string(""), std::string("/etc/passwd"), std::string(".."), std::string("../a"),
          std::string("a/../../b"), std::string("a/.."), std::string("./a"), std::string("a//b"),
          std::string("a/"), std::string("a\\..\\b"), std::string("C:/a"), withNul}) {
        EXPECT_FALSE(engine::isSafeAssetPath(path)) << path;
    }
}

TEST(AssetWriterTest, WritesAtTheJoinedPathReplacingAtomically) {
    TempDir dir;
    const fs::path root = dir.path() / "download";
    std::string error;
    ASSERT_TRUE(engine::writeAssetFile(root, "Sound/click.wav", "old", &error)) << error;
    ASSERT_TRUE(engine::writeAssetFile(root, "Sound/click.wav", "new", &error)) << error;
    EXPECT_EQ(dir.read("download/Sound/click.wav"), "new");
    EXPECT_EQ(dir.entryCount(), 3u) << "download, Sound, click.wav: no temporary file is left";
}

TEST(AssetWriterTest, RefusesEscapesThroughLinksAndPaths) {
    TempDir dir;
    const fs::path root = dir.path() / "download";
    fs::create_directories(root);
    fs::create_directories(dir.path() / "outside");
    // "linked/evil.txt" is plain as text, so it can be refused only by looking at the folders on
    // disk.
    fs::create_directory_symlink(dir.path() / "outside", root / "linked");
    dir.write("download/plain", "a file, not a folder");
    for (const char* path :
         {"linked/evil.txt", "linked/deeper/evil.txt", "plain/evil.txt", "../outside/evil.txt"}) {
        std::string error;
        EXPECT_FALSE(engine::writeAssetFile(root, path, "x", &error)) << path;
        // The string is new for each path, so a message from an earlier refusal can't satisfy
        // this.
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_TRUE(fs::is_empty(dir.path() / "outside"));
}

TEST(AssetWriterTest, ALinkInTheFilesPlaceIsReplacedNotFollowed) {
    TempDir dir;
    const fs::path root = dir.path() / "download";
    dir.write("outside.txt", "keep me");
    fs::create_directories(root);
    // Here the link is the last part of the path, not a folder on the way, and so the write must
    // succeed by replacing it.
    fs::create_symlink(dir.path() / "outside.txt", root / "a.txt");
    std::string error;
    ASSERT_TRUE(engine::writeAssetFile(root, "a.txt", "new", &error)) << error;
    EXPECT_EQ(dir.read("outside.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(root / "a.txt"));
    EXPECT_EQ(dir.read("download/a.txt"), "new");
}

}  // namespace
