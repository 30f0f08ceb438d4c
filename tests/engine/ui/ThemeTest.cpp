// The theme: lookup order (exact entry, first matching rule, picture file,
// placeholder reported once), the strict reader of its file, nine-slice
// cutting of picture files, and the shipped theme's coverage.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CanvasLog.h"
#include "UiStage.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Theme.h"

namespace {

namespace fs = std::filesystem;
using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::ui::CapInsets;
using engine::ui::LookStyle;
using engine::ui::TextureSource;
using engine::ui::Theme;
using ui_test::CanvasLog;
using ui_test::DrawCall;

// A folder added to the search roots holding a picture file (a PNG header is
// enough: sizes are read from it, and the log canvas decodes nothing).
class ThemeFiles : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("wh_theme_" + std::to_string(::getpid()));
        fs::create_directories(dir / "pics");
        writePng(dir / "pics" / "real.png", 90, 60);
        auto& files = engine::FileSystem::instance();
        // The file system object is shared by the whole process, so its roots are remembered here
        // and put back in TearDown.
        savedRoots = files.searchRoots();
        files.addSearchRoot(dir.string());
    }
    void TearDown() override {
        auto& files = engine::FileSystem::instance();
        // The list is emptied and refilled in its saved order, which drops the temporary root.
        // This comes before the folder itself is deleted, so no root points at a missing folder.
        files.clearSearchRoots();
        for (auto& r : savedRoots) files.addSearchRoot(r);
        fs::remove_all(dir);
        UiStage::TearDown();
    }
    // Writes just the first 24 bytes of a picture file, with no pixels. Width goes to bytes 16 to
    // 19 and height to 20 to 23, highest byte first: a width of 90 becomes 0, 0, 0, 90.
    static void writePng(const fs::path& p, uint32_t w, uint32_t h) {
        unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (int i = 0; i < 4; ++i) {
            head[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
            head[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    }
    // A text that fails to parse marks the test as failed with the reader's message, then yields
    // an empty theme, so the caller goes on without dereferencing an empty result.
    static Theme parsed(const std::string& text) {
        std::string error;
        auto t = Theme::parse(text, "theme.json", &error);
        EXPECT_TRUE(t) << error;
        return t ? std::move(*t) : Theme();
    }

    fs::path dir;
    std::vector<std::string> savedRoots;
};

TEST_F(ThemeFiles, LookupGoesExactThenRulesThenFilesThenPlaceholder) {
    Theme t = parsed(R"({
        "textures": { "images/a/close.png": { "fill": "#FF0000" } },
        "rules": [
            { "prefix": "images/a/", "suffix": "_down.png", "fill": "#00FF00" },
            { "prefix": "images/a/", "fill": "#0000FF", "text": "{name}" },
            { "contains": "real", "fill": "#FFFFFF" }
        ]
    })");
    struct Case {
        const char* name;
        TextureSource source;
        Color4B fill;
    };
    // The first name also fits the second rule, but its exact entry wins. The second fits both
    // "images/a/" rules and takes the earlier one. The third has the right suffix but the wrong
    // prefix, and a rule needs all its conditions. The last exists as a file, yet the "contains"
    // rule is asked first.
    const Case cases[] = {
        {"images/a/close.png", TextureSource::Exact, {255, 0, 0, 255}},
        {"images/a/open_down.png", TextureSource::Rule, {0, 255, 0, 255}},
        {"images/a/open.png", TextureSource::Rule, {0, 0, 255, 255}},
        {"images/b/open_down.png", TextureSource::Placeholder, {}},
        {"pics/real.png", TextureSource::Rule, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        const auto& r = t.resolve(c.name);
        EXPECT_EQ(r.source, c.source) << c.name;
        // For a placeholder just the source is checked; its colour is left open.
        if (c.source != TextureSource::Placeholder) {
            EXPECT_EQ(r.look.fill, c.fill) << c.name;
        }
    }
    EXPECT_EQ(t.resolve("images/a/bed12.png").look.text, "bed") << "{name} drops trailing digits";

    // Without rules the same name gets as far as the picture file, whose size is read from the
    // header written in SetUp.
    Theme plain;
    const auto& file = plain.resolve("pics/real.png");
    EXPECT_EQ(file.source, TextureSource::File);
    EXPECT_EQ(file.size, (Size{90, 60}));
}

TEST_F(ThemeFiles, UnknownNameIsALabelledPlaceholderReportedOnce) {
    Theme t;
    CanvasLog log;
    // Three draws of one unknown name give one console line, and the other name below gives the
    // second. Reporting once does not mean drawing once: all four calls leave a label and an
    // outline in the log.
    for (int i = 0; i < 3; ++i) t.draw(log, {}, "images/newnew/nothing.png", {0, 0, 200, 100}, {});
    t.draw(log, {}, "images/other.png", {0, 0, 200, 100}, {});
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("images/newnew/nothing.png") != std::string::npos; }),
              1);
    EXPECT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    auto texts = log.of(DrawCall::Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    // The label is the file name without its folders and its extension.
    EXPECT_EQ(texts[0].text, "nothing");
    EXPECT_EQ(log.of(DrawCall::Op::RoundStroke).size(), 4u) << "outlined";
}

TEST_F(ThemeFiles, PictureFilesDrawAsImagesAndSliceAtTheirInsets) {
    Theme t;
    CanvasLog log;
    LookStyle style;
    style.tint = {255, 0, 0, 128};
    // The 90 by 60 picture is drawn at twice its size as a single image call. The tint reaches the
    // canvas unchanged, alpha included.
    t.draw(log, {}, "pics/real.png", {0, 0, 180, 120}, style);
    auto img = log.of(DrawCall::Op::Image);
    ASSERT_EQ(img.size(), 1u);
    EXPECT_EQ(img[0].text, "pics/real.png");
    EXPECT_EQ(img[0].imageStyle.tint, (Color4B{255, 0, 0, 128}));

    log.calls.clear();
    // The insets cut the picture into columns of 30, 30, 30 and rows of 20, 20, 20. On a 300 by
    // 200 target the outer ones keep their size and the middle takes the rest: 240 across and 160
    // up. Each of the nine pieces is a clip plus the whole picture, placed so that the wanted part
    // falls inside the clip. Index 0 is the bottom-left piece, 4 the centre and 8 the top-right.
    t.drawSliced(log, {}, "pics/real.png", {0, 0, 300, 200}, CapInsets{30, 30, 20, 20}, {});
    auto clips = log.of(DrawCall::Op::Clip);
    img = log.of(DrawCall::Op::Image);
    ASSERT_EQ(clips.size(), 9u);
    ASSERT_EQ(img.size(), 9u);
    // Bottom-left corner at its own size; the top-right one too, at the far corner.
    EXPECT_EQ(clips[0].rect, (Rect{0, 0, 30, 20}));
    EXPECT_EQ(img[0].rect, (Rect{0, 0, 90, 60}));
    EXPECT_EQ(clips[8].rect, (Rect{270, 180, 30, 20}));
    // The picture's right and top edges meet the target's: 300 - 90 = 210 and 200 - 60 = 140. The
    // clip then shows its last 30 by 20.
    EXPECT_EQ(img[8].rect, (Rect{210, 140, 90, 60}));
    // The middle stretches: 30 picture pixels over 240 units.
    EXPECT_EQ(clips[4].rect, (Rect{30, 20, 240, 160}));
    // The middle column is scaled by 240 / 30 = 8, and as the whole picture is drawn behind the
    // clip, its full width grows by 8 too, to 720.
    EXPECT_FLOAT_EQ(img[4].rect.size.width, 90 * 8);
}

TEST_F(ThemeFiles, ReaderNamesTheMemberAtFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is the path to the member, with list entries by index. "prefix" is a member of
    // rules, so it is unknown inside a texture, and "like" fails because no b.png is defined. Text
    // that ends too early has no member to blame, so the file's name stands in.
    const Case cases[] = {
        {R"({"textures": {"a.png": {"fill": "red"}}})", "textures.a.png.fill"},
        {R"({"textures": {"a.png": {"fil": "#FFFFFF"}}})", "textures.a.png.fil: unknown member"},
        {R"({"textures": {"a.png": {"like": "b.png"}}})", "textures.a.png.like"},
        {R"({"textures": {"a.png": {"prefix": "x"}}})", "textures.a.png.prefix: unknown member"},
        {R"({"rules": [{"fill": "#FFFFFF"}]})", "rules[0]: needs a prefix"},
        {R"({"rules": [{"prefix": "x", "radius": -2}]})", "rules[0].radius"},
        {R"({"palette": {"ember": "orange"}})", "palette.ember"},
        {R"({"textures": {"a.png": {"size": [10]}}})", "textures.a.png.size"},
        {R"({"colours": {}})", "colours: unknown member"},
        {R"({"textures": )", "theme.json: "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Theme::parse(c.text, "theme.json", &error)) << c.text;
        // The expected text may sit anywhere in the message, so wording around the path can change
        // without breaking the test.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(ThemeFiles, PaletteAndLikeBuildLooksOnEarlierOnes) {
    Theme t = parsed(R"({
        "palette": { "ember": "#D2691E", "glass": "#10203040" },
        "textures": {
            "a.png": { "gradient": ["ember", "glass"], "radius": 8, "size": [200, 80] },
            "b.png": { "like": "a.png", "fill": "#000000" }
        }
    })");
    const auto& a = t.resolve("a.png");
    ASSERT_TRUE(a.look.gradientTop);
    // Six hex digits leave the colour opaque; the eight of "glass" carry their own alpha, 0x40, at
    // the end.
    EXPECT_EQ(*a.look.gradientTop, (Color4B{0xD2, 0x69, 0x1E, 255}));
    EXPECT_EQ(*a.look.gradientBottom, (Color4B{0x10, 0x20, 0x30, 0x40}));
    // b.png states just a fill. Its radius and size come from a.png through "like".
    const auto& b = t.resolve("b.png");
    EXPECT_FALSE(b.look.gradientTop) << "a fill replaces the gradient it inherited";
    EXPECT_EQ(b.look.radius, 8);
    EXPECT_EQ(b.size, (Size{200, 80}));
}

TEST_F(ThemeFiles, ShippedThemeCoversTheDialogPiecesAndTheirFamilies) {
    // UiStage installed an empty theme; taking it away makes theme() load the shipped one.
    engine::ui::setTheme(nullptr);  // read res/theme.json
    Theme& shipped = engine::ui::theme();
    for (const char* name :
         {"images/newnew/normal_di.png", "images/newnew/ban_kuang.png", "images/newnew/title.png",
          "images/newnew/close.png", "images/newnew/close_an.png", "images/newnew/ban_zhi.png",
          "images/new/button_1.png", "images/new/button_2.png", "images/new/button_3.png"})
        EXPECT_EQ(shipped.resolve(name).source, TextureSource::Exact) << name;
    // These names have no entry of their own and must be caught by a rule. If a rule is narrowed,
    // the name that falls through is printed.
    for (const char* name :
         {"images/home/bed.png", "images/home/bed1.png", "images/home/foot/foot_hei3.png",
          "images/dungeon/door.png", "images/profession/hunter.png", "images/new/other_di.png",
          "images/newnew/something_down.png", "images/battle/new_tiao.png"})
        EXPECT_EQ(shipped.resolve(name).source, TextureSource::Rule) << name;
    EXPECT_EQ(shipped.resolve("images/place/city/forest1.png").look.text, "forest")
        << "a family names its picture without its digits";
    // No name above may have been reported as unknown. The message after << is evaluated just when
    // the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
