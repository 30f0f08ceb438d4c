// Text measuring, rendering and the text caches, against the font fontconfig finds.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Director.h"
#include "engine/sdl/DemoNodes.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Offscreen.h"

namespace engine {
namespace {

// Tests render this design at 540x960, 270x480 or 108x192 pixels, which is a half, a quarter and a
// tenth of it.
constexpr Size kDesign{1080, 1920};

// A wrap width of 0 leaves the text on one line unless it holds a newline.
TextStyle styleOf(float size, float wrap = 0) {
    TextStyle s;
    s.size = size;
    s.wrapWidth = wrap;
    return s;
}

TEST(Text, FoundFontCoversSimplifiedAndTraditionalChinese) {
    const auto& file = FontLibrary::shared().file();
    ASSERT_TRUE(file.has_value()) << "no font found through fontconfig";
    // SDL_ttf counts its initialisations, so this call and the TTF_Quit at the end pair up without
    // disturbing a library that is already in use.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* f = TTF_OpenFontIndex(file->path.c_str(), 20, file->index);
    ASSERT_NE(f, nullptr) << file->path;
    // 里 and 个 are the simplified forms of 裡 and 個; a font for only one script would miss some of
    // these.
    for (Uint32 cp : {U'荒', U'里', U'裡', U'个', U'個', U'A'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << cp;
    TTF_CloseFont(f);
    TTF_Quit();
}

TEST(Text, MeasureGrowsWithTextAndKeepsAboutOneLineHeight) {
    float lastWidth = 0, height = 0;
    for (const char* t : {"a", "ab", "abc", "abc de", "abc def ghi"}) {
        Size s = measureText(t, styleOf(40));
        EXPECT_GT(s.width, lastWidth) << t;
        if (height == 0) height = s.height;
        EXPECT_NEAR(s.height, height, 2) << t;  // glyphs that reach past the font box add a pixel
        lastWidth = s.width;
    }
    EXPECT_GT(height, 40 * 0.9f);
    EXPECT_LT(height, 40 * 1.6f);
}

TEST(Text, ChineseGlyphsAreAboutOneEmWide) {
    for (const char* t : {"荒野里的一个人", "荒野裡的一個人"}) {
        Size one = measureText("荒", styleOf(50));
        Size seven = measureText(t, styleOf(50));
        EXPECT_NEAR(one.width, 50, 8) << t;
        EXPECT_NEAR(seven.width, 7 * 50, 40) << t;
    }
}

// The last argument is the pixel scale. The result must not halve or double with it; the 8 percent
// leaves room for glyph widths that round differently at each pixel size.
TEST(Text, MeasureIsInDesignUnitsAtAnyScale) {
    Size atOne = measureText("A lone man in a wild land", styleOf(48), 1);
    Size atHalf = measureText("A lone man in a wild land", styleOf(48), 0.5f);
    Size atTwo = measureText("A lone man in a wild land", styleOf(48), 2);
    EXPECT_NEAR(atHalf.width, atOne.width, atOne.width * 0.08f);
    EXPECT_NEAR(atTwo.width, atOne.width, atOne.width * 0.08f);
    EXPECT_NEAR(atTwo.height, atOne.height, 2);
}

TEST(Text, WrappingNewlinesOutlineAndEmptyText) {
    const float line = measureText("x", styleOf(30)).height;
    Size wrapped = measureText("one two three four five six seven eight nine ten", styleOf(30, 200));
    // The wrap width is 200; one unit is allowed for rounding.
    EXPECT_LE(wrapped.width, 201);
    EXPECT_GE(wrapped.height, 3 * line - 1);
    Size lines = measureText("first\nsecond", styleOf(30));
    EXPECT_NEAR(lines.height, 2 * line, 2);

    TextStyle outlined = styleOf(30);
    outlined.outlineWidth = 3;
    outlined.outlineColor = {0, 0, 0, 255};
    Size plain = measureText("outline", styleOf(30)), thick = measureText("outline", outlined);
    // The outline adds its width on both sides, 2 * 3 = 6, in each direction.
    EXPECT_FLOAT_EQ(thick.width, plain.width + 6);
    EXPECT_FLOAT_EQ(thick.height, plain.height + 6);

    // Empty text has no width but keeps the height of one line.
    Size empty = measureText("", styleOf(30));
    EXPECT_EQ(empty.width, 0);
    EXPECT_FLOAT_EQ(empty.height, line);
}

TEST(Text, PrepareKeepsColourRatiosAndPullsOutOpacity) {
    TextStyle s = styleOf(20);
    s.color = {10, 20, 30, 128};
    s.outlineWidth = 2;
    s.outlineColor = {0, 0, 0, 64};
    PreparedText p = FontLibrary::prepare("x", s, 1);
    EXPECT_EQ(p.opacity, 128);
    EXPECT_EQ(p.raster.color, (Color4B{10, 20, 30, 255}));
    // The outline's alpha is kept relative to the fill's: 64 / 128 of 255 is 127.5, rounded to
    // 128. With 16 over 32 further down the ratio is the same, so the rasters compare equal and a
    // fade can go on using a cached one.
    EXPECT_EQ(p.raster.outlineColor.a, 128);
    // Fading the whole label keeps the raster: only the opacity changes.
    s.color.a = 32, s.outlineColor.a = 16;
    EXPECT_EQ(FontLibrary::prepare("x", s, 1).raster, p.raster);
    EXPECT_EQ(FontLibrary::prepare("x", s, 1).opacity, 32);
}

class TextPixels : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early, so no director state reaches the next test.
    void TearDown() override { director().reset(); }
};

// Where each alignment puts the ink of a short label inside a wide box.
TEST_F(TextPixels, InkStaysInsideTheLabelBoxAndFollowsAlignment) {
    struct Case {
        TextStyle::HAlign h;
        TextStyle::VAlign v;
    };
    for (Case c : {Case{TextStyle::HAlign::Left, TextStyle::VAlign::Top},
                   Case{TextStyle::HAlign::Center, TextStyle::VAlign::Center},
                   Case{TextStyle::HAlign::Right, TextStyle::VAlign::Bottom}}) {
        auto root = Node::create();
        TextStyle s = styleOf(60);
        s.hAlign = c.h;
        s.vAlign = c.v;
        auto label = TextNode::create("Wild 荒野", s);
        label->setContentSize({800, 300});
        // Columns are 140 / 2 to 940 / 2. Rows count from the top: (1920 - 1300) / 2 = 310 to
        // (1920 - 1000) / 2 = 460.
        label->setPosition(140, 1000);  // pixel box: columns 70-470, rows 310-460
        root->addChild(label);
        auto img = renderToPixels(*root, kDesign, 540, 960).value();
        test::PixelBox ink = test::inkBox(img, {0, 0, 0, 255});
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.minX, 70);
        EXPECT_LE(ink.maxX, 470);
        EXPECT_GE(ink.minY, 310);
        EXPECT_LE(ink.maxY, 460);
        // The middle of the ink is compared with the middle of the box, column 270 and row 385.
        // The tolerances here allow for the blank space a font leaves around its glyphs, which is
        // larger above and below than at the sides.
        const int cx = (ink.minX + ink.maxX) / 2, cy = (ink.minY + ink.maxY) / 2;
        if (c.h == TextStyle::HAlign::Left) {
            EXPECT_LT(ink.minX, 76);
        }
        if (c.h == TextStyle::HAlign::Center) {
            EXPECT_NEAR(cx, 270, 6);
        }
        if (c.h == TextStyle::HAlign::Right) {
            EXPECT_GT(ink.maxX, 462);
        }
        if (c.v == TextStyle::VAlign::Top) {
            EXPECT_LT(ink.minY, 322);
        }
        if (c.v == TextStyle::VAlign::Center) {
            EXPECT_NEAR(cy, 385, 8);
        }
        if (c.v == TextStyle::VAlign::Bottom) {
            EXPECT_GT(ink.maxY, 446);
        }
    }
}

TEST_F(TextPixels, OutlineDrawsBehindTheFill) {
    auto root = Node::create();
    TextStyle s = styleOf(120);
    s.color = {255, 255, 255, 255};
    s.outlineWidth = 8;
    s.outlineColor = {255, 0, 0, 255};
    auto label = TextNode::create("I", s);
    label->setContentSize({400, 200});
    root->addChild(label);
    auto img = renderToPixels(*root, kDesign, 540, 960).value();
    int white = 0, red = 0;
    for (const Color4B& p : img.pixels) {
        // Blended edge pixels match neither colour, so only solid fill and solid outline count. An
        // outline painted over the fill would leave too little white in the thin stem.
        white += test::near(p, {255, 255, 255, 255}, 10);
        red += test::near(p, {255, 0, 0, 255}, 10);
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 50);
}

TEST_F(TextPixels, TextCacheIsBoundedAndFadesReuseEntries) {
    OffscreenRenderer r(270, 480);
    ASSERT_TRUE(r.ok());
    auto root = Node::create();
    int count = 0;
    uint8_t alpha = 255;
    // The callback holds count and alpha by reference, so changing them between renders changes
    // what the same node draws.
    root->addChild(test::drawNode([&](Canvas& c, const Affine& m) {
        for (int i = 0; i < count; ++i) {
            TextStyle s = styleOf(20);
            s.color.a = alpha;
            c.drawText(m, "label " + std::to_string(i), {0, 0, 500, 100}, s);
        }
    }));
    count = 1;
    for (uint8_t a : {255, 128, 10}) {
        alpha = a;
        r.render(*root, kDesign);
    }
    // Three alphas of one label share a single entry, because opacity is not part of the raster.
    EXPECT_EQ(r.canvas().cachedTextCount(), 1u);
    // 300 different labels in one frame exceed the limit, and the cache must end at exactly 256
    // entries rather than grow with the frame.
    count = 300;
    r.render(*root, kDesign);
    EXPECT_EQ(r.canvas().cachedTextCount(), 256u);
}

TEST(TextWithoutFont, MissingFontIsOneLineAndNothingDrawn) {
    // Two ways to have no font: none was found, or the path found cannot be opened.
    for (std::optional<FontFile> file :
         {std::optional<FontFile>{}, std::optional<FontFile>{{"/no/such/font.ttf", 0}}}) {
        // Created before the library, so that it also catches a line logged while the library is
        // constructed.
        test::LogCapture log;
        FontLibrary fonts(file);
        EXPECT_EQ(fonts.measure("hello", styleOf(30)), (Size{0, 0}));
        EXPECT_EQ(fonts.measure("荒野", styleOf(40)), (Size{0, 0}));
        // The renderer is given this library, so the label is drawn without the font the shared
        // one may have found.
        OffscreenRenderer r(108, 192, fonts);
        ASSERT_TRUE(r.ok());
        auto root = Node::create();
        auto label = TextNode::create("hello", styleOf(60));
        label->setContentSize({1080, 1920});
        root->addChild(label);
        r.render(*root, kDesign);
        r.render(*root, kDesign);
        EXPECT_TRUE(test::inkBox(r.pixels(), {0, 0, 0, 255}).empty());
        // Two measures at different sizes and two renders still log once: the failure is reported
        // per library, not per size or frame.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("font"), std::string::npos);
        if (file) {
            EXPECT_NE(log.lines[0].find(file->path), std::string::npos);
        }
        // This test does not use the fixture above, so it resets the director itself after each
        // case.
        director().reset();
    }
}

}  // namespace
}  // namespace engine
