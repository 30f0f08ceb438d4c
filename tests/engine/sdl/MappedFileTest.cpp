#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/MappedFile.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(MappedFile, HoldsTheFileBytesOrNothing) {
    testing_support::TempDir dir;
    const std::string bytes("font\0data\xff", 10);
    dir.write("face.ttf", bytes);
    dir.write("empty.ttf", "");
    std::filesystem::create_directories(dir.path() / "folder");

    auto mapped = MappedFile::open((dir.path() / "face.ttf").string());
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped->size(), bytes.size());
    EXPECT_EQ(std::memcmp(mapped->data(), bytes.data(), bytes.size()), 0);

    for (const char* name : {"missing.ttf", "empty.ttf", "folder"}) {
        EXPECT_FALSE(MappedFile::open((dir.path() / name).string())) << name;
    }
}

// The font's sizes are read from the mapping made at the first one: a font file that
// goes away during play (a package upgrade) leaves text drawing at every size.
TEST(MappedFile, FontSizesDrawAfterTheFileIsGone) {
    const std::optional<FontFile> installed = findGameFont();
    if (!installed) GTEST_SKIP() << "no font installed";
    testing_support::TempDir dir;
    const auto copy = dir.path() / "game.ttc";
    std::filesystem::copy_file(installed->path, copy);
    FontLibrary fonts(FontFile{copy.string(), installed->index});

    TextRaster text{"Wildhome 荒野", 20, {255, 255, 255, 255}, {0, 0, 0, 0}, 0, 0, 0};
    ASSERT_TRUE(fonts.rasterize(text));
    std::filesystem::remove(copy);
    text.pixelSize = 31;
    SurfacePtr later = fonts.rasterize(text);
    ASSERT_TRUE(later);
    EXPECT_GT(later->h, 31 / 2);
}

}  // namespace
}  // namespace engine
