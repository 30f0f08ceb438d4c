// Choosing the game's font among the faces fontconfig offers: the game's family by name wherever
// it lies, else a proper proportional face before a pixel face that covers more scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/FontLocator.h"
#include "support/TempDir.h"

namespace engine {
namespace {

FontFace face(std::string path, std::vector<std::string> families, bool evenWidths, bool traditional,
              long index = 0, int weight = 80, bool upright = true) {
    return FontFace{{std::move(path), index}, std::move(families), weight, upright, evenWidths, traditional};
}

// Stand-ins for the faces of a machine without the game's family: a dual-width pixel face that
// covers every script, and a proper outline face with simplified Chinese only.
const FontFace kPixel = face("/usr/share/fonts/opentype/unifont/unifont.otf", {"Unifont"}, true, true);
const FontFace kProper =
    face("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", {"Droid Sans Fallback"}, false, false);
const FontFace kGameMono = face("/opt/fonts/wqy-microhei.ttc", {"WenQuanYi Micro Hei Mono"}, true, true, 1);
const FontFace kGame =
    face("/opt/fonts/wqy-microhei.ttc", {"WenQuanYi Micro Hei", "文泉驿微米黑"}, false, true, 0);
const FontFace kBoldProper = face("/usr/share/fonts/a-bold.ttf", {"Sans"}, false, false, 0, 200);

TEST(FontLocator, TheGameFamilyByNameElseAProperFaceBeforeAPixelFace) {
    struct Case {
        const char* what;
        std::vector<FontFace> faces;
        std::optional<FontFile> chosen;
    };
    const Case cases[] = {
        {"the game's family wherever it lies, not its mono face",
         {kPixel, kGameMono, kProper, kGame},
         kGame.file},
        {"a proper face though the pixel face covers more", {kPixel, kProper}, kProper.file},
        {"the regular before the bold", {kBoldProper, kProper}, kProper.file},
        {"the pixel face when there is nothing else", {kPixel}, kPixel.file},
        {"nothing at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<FontFile> chosen = chooseGameFont(c.faces);
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value());
        if (!chosen) continue;
        EXPECT_EQ(chosen->path, c.chosen->path);
        EXPECT_EQ(chosen->index, c.chosen->index);
    }
}

// A fontconfig set of the test's own, holding the game's family in a folder of its own (no
// package path): the lookup by name finds its proportional face there.
TEST(FontLocator, AFontconfigSetOfItsOwnFindsTheGameFamilyByName) {
    const std::filesystem::path installed = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (!std::filesystem::exists(installed)) GTEST_SKIP() << "the game's family is not installed here";
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "fonts");
    const std::filesystem::path moved = dir.path() / "fonts" / "game.ttc";
    std::filesystem::create_symlink(installed, moved);
    dir.write("fonts.conf",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
                  (dir.path() / "fonts").string() + "</dir><cachedir>" + (dir.path() / "cache").string() +
                  "</cachedir></fontconfig>\n");
    const std::vector<FontFace> faces = listChineseFaces((dir.path() / "fonts.conf").string());
    ASSERT_EQ(faces.size(), 2u) << "the proportional face and its mono face";
    const std::optional<FontFile> chosen = chooseGameFont(faces);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, moved.string());
    EXPECT_EQ(chosen->index, 0) << "face 0 is the proportional family";
}

}  // namespace
}  // namespace engine
