#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FontTextMetrics.h"

using namespace engine;

TEST(FontTextMetrics, MeasuresWithTheRealFont) {
    ASSERT_TRUE(FontLibrary::shared().file()) << "the CJK font is installed by tools/setup";
    FontTextMetrics m;
    TextStyle style;
    style.size = 40;
    float one = m.lineWidth("荒", style);
    EXPECT_GT(one, 30);
    EXPECT_NEAR(m.lineWidth("荒野荒野", style), 4 * one, 2);
    EXPECT_LT(m.lineWidth("iiii", style), m.lineWidth("WWWW", style));
    EXPECT_GE(m.lineHeight(style), 40);
    style.size = 80;
    EXPECT_GT(m.lineHeight(style), 1.8f * 40);
}

// The set-up installs one family; the game draws with its proportional face by
// name whatever other CJK fonts (pixel fonts with even Latin cells among them)
// the machine also has.
TEST(FontTextMetrics, DrawsWithTheInstalledFamilysProportionalFace) {
    std::optional<FontFile> font = findGameFont();
    ASSERT_TRUE(font) << "the CJK font is installed by tools/setup";
    bool gameFamily = false;
    for (const FontFace& face : listChineseFaces()) {
        if (face.file.path != font->path || face.file.index != font->index) continue;
        gameFamily =
            std::find(face.families.begin(), face.families.end(), kGameFontFamily) != face.families.end();
    }
    EXPECT_TRUE(gameFamily) << font->path << " face " << font->index;
    ASSERT_TRUE(FontLibrary::shared().file());
    EXPECT_EQ(FontLibrary::shared().file()->path, font->path);
}
