// The icon set reader (index first, entries on demand, aliases), the icon
// map's strict reader, and how the theme draws a mapped icon over a look or
// alone, falling back to the look's caption when the set lacks the icon.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CanvasLog.h"
#include "UiStage.h"
#include "engine/base/Log.h"
#include "engine/ui/IconDraw.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

namespace {

using engine::Color4B;
using engine::ui::IconMap;
using engine::ui::IconSet;
using ui_test::CanvasLog;
using ui_test::DrawCall;

// Reads a whole fixture file as text. WH_TEST_FIXTURES replaces the folder tests/fixtures, which
// is otherwise looked up from the working directory. A file that cannot be opened gives an empty
// string, so the failure shows up later, in the parser that receives the text.
std::string fixture(const std::string& name) {
    const char* root = std::getenv("WH_TEST_FIXTURES");
    std::ifstream in(std::string(root ? root : "tests/fixtures") + "/icons/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT rather than ASSERT because an ASSERT can only return from a void function. After a
// failed parse the caller therefore still gets a null pointer and has to check it before use.
std::shared_ptr<IconSet> fixtureSet() {
    std::string error;
    std::shared_ptr<IconSet> set = IconSet::parse(fixture("icons.json"), "icons.json", &error);
    EXPECT_TRUE(set) << error;
    return set;
}

// Stands in for a theme's palette, so the map reader can be tested without a theme. Names outside
// these four give nullopt, which is how the "mauve" case below gets its error.
std::optional<Color4B> palette(const std::string& name) {
    if (name == "ember") return Color4B{210, 105, 30, 255};
    if (name == "bone") return Color4B{242, 233, 214, 255};
    if (name == "ochre") return Color4B{201, 154, 78, 255};
    if (name == "straw") return Color4B{230, 200, 134, 255};
    return std::nullopt;
}

// The name "map.json" is not opened. It is the label that the reader puts at the front of its
// error messages.
std::optional<IconMap> parseMap(const std::string& text, std::string* error) {
    return IconMap::parse(text, "map.json", palette, error);
}

TEST(IconSetTest, FindsIconsAliasesAndTheirOwnGrids) {
    auto set = fixtureSet();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->prefix(), "fixture");
    EXPECT_EQ(set->size(), 6u);

    const auto* block = set->find("block");
    ASSERT_TRUE(block);
    // The body is kept as markup text, so a piece of the path data is enough to tell which drawing
    // was found.
    EXPECT_NE(block->body.find("M96 96h320v320H96z"), std::string::npos);
    EXPECT_EQ(block->width, 512);
    EXPECT_EQ(block->height, 512);

    // An alias of an alias reaches the same drawing; an icon's own width wins over the set's.
    ASSERT_TRUE(set->find("crate"));
    EXPECT_EQ(set->find("crate")->body, block->body);
    ASSERT_TRUE(set->find("post"));
    EXPECT_EQ(set->find("post")->width, 128);
    EXPECT_EQ(set->find("post")->height, 512);

    EXPECT_TRUE(set->has("box"));
    // A near miss is no match: "blok" does not fall back to "block", and find() answers null for
    // it, as it does for the empty name.
    EXPECT_FALSE(set->has("blok"));
    EXPECT_EQ(set->find("blok"), nullptr);
    EXPECT_EQ(set->find(""), nullptr);
}

TEST(IconSetTest, AliasLoopsAndBrokenEntriesGiveNothing) {
    std::string error;
    // Parsing succeeds although both icons are unusable, one with a number as its body and one
    // with a negative width. Entries are only read when asked for, so these faults must surface in
    // find() and not here. The aliases x and y point at each other, and has() must end instead of
    // following them forever.
    auto set = IconSet::parse(R"({"icons": {"a": {"body": 5}, "b": {"body": "<path/>", "width": -1}},
                                  "aliases": {"x": {"parent": "y"}, "y": {"parent": "x"}}})",
                              "s.json", &error);
    ASSERT_TRUE(set) << error;
    std::vector<std::string> lines;
    // The sink holds a reference to the local vector, so it has to be replaced before this test
    // returns. A log line written later would otherwise reach a destroyed object.
    engine::log::setSink([&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
    EXPECT_FALSE(set->has("x"));
    EXPECT_EQ(set->find("a"), nullptr);
    EXPECT_EQ(set->find("a"), nullptr);  // reported once
    EXPECT_EQ(set->find("b"), nullptr);
    engine::log::setSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "s.json: icons.a: body: must be a string");
}

TEST(IconSetTest, MalformedSetsAreRefusedNamingThePlace) {
    // Faults in the set's structure are refused at once, unlike the faults inside an entry in the
    // test above. An icon that is a string instead of an object fails here, while an object with a
    // bad body waits for find(). The last case is an ordinary string literal because a raw one
    // would keep \x01 as four characters instead of the control byte.
    const std::pair<const char*, const char*> cases[] = {
        {"", "expected '{'"},
        {R"({"icons": {"a": {"body": "x})", "unterminated string"},
        {R"({"icons": {"a": "body"}})", "icons.a: must be an object"},
        {R"({"icons": {}, "width": -5})", "width: must be a positive number"},
        {R"({"icons": {}, "aliases": {"z": {}}})", "aliases.z: parent: must be a string"},
        {R"({"icons": {}} trailing)", "text after the set"},
        {R"({"icons": {"a": {"body": "x"} "b": {}}})", "expected '}'"},
        {"{\"icons\": {\"a\": {\"body\": \"\x01\"}}}", "control character"},
    };
    for (auto [text, what] : cases) {
        std::string error;
        EXPECT_FALSE(IconSet::parse(text, "set.json", &error)) << text;
        // The message has three parts: the name passed in, the words "icon set", and then the
        // reason, which for faults inside the set includes the path to the entry.
        EXPECT_TRUE(error.starts_with("set.json: icon set: ")) << error;
        EXPECT_NE(error.find(what), std::string::npos) << text << " -> " << error;
    }
    std::string error;
    // A file that cannot be read is reported before any parsing, so its message has no "icon set"
    // part.
    EXPECT_FALSE(IconSet::open("/nonexistent/icons.json", &error));
    EXPECT_EQ(error, "/nonexistent/icons.json: cannot be read");
}

TEST(IconMapTest, ReadsFamiliesTintsAndTexturePrefixes) {
    std::string error;
    auto map = parseMap(fixture("ICON_MAP.json"), &error);
    ASSERT_TRUE(map) << error;
    const auto* knife = map->find("items", "knife");
    ASSERT_TRUE(knife);
    EXPECT_EQ(knife->icon, "wedge");
    // The family has already been turned into a colour when the map was parsed, so users of an
    // entry read its tint and need not know about families.
    EXPECT_EQ(knife->tint, (Color4B{210, 105, 30, 255}));  // the blade family, a palette name
    EXPECT_EQ(map->find("items", "meat")->tint, (Color4B{0xB0, 0x30, 0x30, 255}));
    EXPECT_EQ(map->find("items", "rope")->tint, (Color4B{0x40, 0xC0, 0x40, 255}));
    EXPECT_EQ(map->find("items", "sword"), nullptr);
    // Sections are separate: the key "knife" exists under items, but asking for it under monsters
    // finds nothing.
    EXPECT_EQ(map->find("monsters", "knife"), nullptr);

    // Exact entry first, then the longest key that begins the name.
    const std::pair<const char*, const char*> textures[] = {
        {"images/newnew/setting.png", "disc"},   {"images/home/bed1.png", "bar"},
        {"images/home/well.png", "block"},       {"images/home", nullptr},
        {"images/newnew/settings.png", nullptr}, {"", nullptr},
    };
    // A null icon in the table means that no entry may match. The name "settings.png" gets nothing
    // because the key "setting.png" does not begin it: the two differ right after "setting".
    // Likewise "images/home" is shorter than the keys that serve the files below it.
    for (auto [name, icon] : textures) {
        const auto* ref = map->forTexture(name);
        EXPECT_EQ(ref ? ref->icon : std::string("none"), icon ? icon : "none") << name;
    }
}

TEST(IconMapTest, ErrorsNameFileSectionKeyAndField) {
    // Messages go from the outside in: file, section, key, field, reason. Giving neither family
    // nor tint and giving both lead to the same message. The first axe case also has a family that
    // no tints section defines, yet the missing icon is what gets reported, so the icon is checked
    // first.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "map.json: file: must be an object of sections"},
        {"{", "map.json: file: not JSON"},
        {R"({"tints": {"red": "#12"}})",
         "map.json: tints: red: must be \"#RRGGBB\" or a palette name of the theme"},
        {R"({"tints": []})", "map.json: tints: must be an object"},
        {R"({"weapons": {}})", "map.json: weapons: unknown section"},
        {R"({"items": []})", "map.json: items: must be an object"},
        {R"({"items": {"axe": {"family": "x"}}})",
         "map.json: items: axe: icon: must be the name of an icon in the set"},
        {R"({"items": {"axe": {"icon": "a"}}})",
         "map.json: items: axe: family: give either a family or a tint"},
        {R"({"tints": {"x": "#000000"}, "items": {"axe": {"icon": "a", "family": "x", "tint": "bone"}}})",
         "map.json: items: axe: family: give either a family or a tint"},
        {R"({"monsters": {"rat": {"icon": "a", "family": "vermin"}}})",
         "map.json: monsters: rat: family: names no entry of tints"},
        {R"({"places": {"home": {"icon": "a", "tint": "mauve"}}})",
         "map.json: places: home: tint: must be \"#RRGGBB\" or a palette name of the theme"},
        {R"({"gauges": {"hp": {"icon": "a", "tint": "bone", "size": 3}}})",
         "map.json: gauges: hp: size: unknown field (icon, family or tint)"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(parseMap(text, &error)) << text;
        // Only the start is compared, so a message may carry further detail at its end.
        EXPECT_TRUE(error.starts_with(message)) << text << " -> " << error;
    }
}

// The theme over the fixture set and map, drawn on a canvas that writes down its calls.
class ThemeIcons : public ui_test::UiStage {
protected:
    // The order matters: the map's tints are looked up in the current theme, so the theme has to
    // be set before the map is parsed. The set and the map are installed together at the end.
    void SetUp() override {
        UiStage::SetUp();
        std::string error;
        auto theme = engine::ui::Theme::parse(
            R"({"palette": {"ember": "#D2691E", "bone": "#F2E9D6", "ochre": "#C99A4E", "straw": "#E6C886"},
            "textures": {"images/newnew/setting.png": {"fill": "#101010", "text": "S"},
                         "images/newnew/memory.png": {"fill": "#101010", "text": "M"}}})",
            "theme.json", &error);
        ASSERT_TRUE(theme) << error;
        engine::ui::setTheme(std::make_shared<engine::ui::Theme>(std::move(*theme)));
        // The entry for memory.png names an icon that the fixture set does not have. The map
        // reader accepts it, since it does not see the set, and the gap only shows when the
        // texture is drawn.
        auto map = IconMap::parse(
            R"({"tints": {"blade": "ember"},
            "items": {"knife": {"icon": "wedge", "family": "blade"}, "post": {"icon": "post", "tint": "#0000FF"}},
            "textures": {"images/newnew/setting.png": {"icon": "disc", "tint": "bone"},
                         "images/newnew/memory.png": {"icon": "nothing", "tint": "bone"}}})",
            "map.json", [](const std::string& n) { return engine::ui::theme().paletteColor(n); }, &error);
        ASSERT_TRUE(map) << error;
        engine::ui::icons::install(fixtureSet(), std::make_shared<IconMap>(std::move(*map)));
    }
    // The icons and the theme are shared by the whole process. Clearing them here keeps them from
    // leaking into tests that expect neither.
    void TearDown() override {
        engine::ui::icons::install(nullptr, nullptr);
        engine::ui::setTheme(nullptr);
        UiStage::TearDown();
    }
    // Draws one texture name straight through the theme, with no widget involved, onto a fresh
    // log. The calls in it therefore all come from that name.
    CanvasLog draw(const std::string& name, engine::Rect dst) {
        CanvasLog log;
        engine::ui::theme().draw(log, {}, name, dst, {});
        return log;
    }
};

TEST_F(ThemeIcons, AMappedTextureDrawsItsIconInPlaceOfTheCaption) {
    CanvasLog log = draw("images/newnew/setting.png", {0, 0, 200, 100});
    EXPECT_TRUE(log.of(DrawCall::Op::Text).empty());
    // The look's background may be drawn with square or rounded corners. The sum accepts either,
    // but requires exactly one.
    ASSERT_EQ(log.of(DrawCall::Op::Fill).size() + log.of(DrawCall::Op::RoundFill).size(), 1u);
    auto icons = log.of(DrawCall::Op::Svg);
    ASSERT_EQ(icons.size(), 1u);
    // Centred, in the middle share of the shorter side, filled in the entry's colour.
    EXPECT_NEAR(icons[0].rect.size.height, 62, 0.5);
    // The box is 200 by 100, so the icon's size comes from the 100: 62 high, with its centre at
    // 100, 50.
    EXPECT_NEAR(icons[0].rect.minX() + icons[0].rect.size.width / 2, 100, 0.5);
    EXPECT_NEAR(icons[0].rect.minY() + icons[0].rect.size.height / 2, 50, 0.5);
    // The tint "bone" is #F2E9D6. It must be written into the markup in place of currentColor,
    // which may not remain anywhere in the document.
    EXPECT_NE(icons[0].document.find("fill=\"#F2E9D6\" d=\"M256 64a192"), std::string::npos)
        << icons[0].document;
    EXPECT_EQ(icons[0].document.find("currentColor"), std::string::npos);
}

TEST_F(ThemeIcons, AnIconTheSetLacksLeavesTheLookAsItWas) {
    CanvasLog log = draw("images/newnew/memory.png", {0, 0, 100, 100});
    EXPECT_TRUE(log.of(DrawCall::Op::Svg).empty());
    ASSERT_EQ(log.of(DrawCall::Op::Text).size(), 1u);
    EXPECT_EQ(log.of(DrawCall::Op::Text)[0].text, "M");
}

TEST_F(ThemeIcons, DesignKeyNamesDrawTheIconAloneKeepingItsProportions) {
    CanvasLog log = draw("icon:items/knife", {10, 20, 100, 100});
    // One call in total: without a texture behind it, the icon gets no background and no caption.
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0].op, DrawCall::Op::Svg);
    EXPECT_NE(log.calls[0].document.find("#D2691E"), std::string::npos);
    // An icon alone takes 92 of the 100 units, against 62 when it lies over a look.
    EXPECT_NEAR(log.calls[0].rect.size.width, 92, 0.5);

    // Unknown keys and sections draw nothing, and are no placeholder.
    for (const char* name : {"icon:items/sword", "icon:nowhere/knife", "icon:items", "icon:"}) {
        EXPECT_TRUE(draw(name, {0, 0, 50, 50}).calls.empty()) << name;
        // The name still resolves as an icon when nothing can be drawn for it, even with the key
        // or the slash missing.
        EXPECT_EQ(engine::ui::theme().resolve(name).source, engine::ui::TextureSource::Icon) << name;
    }
    // A narrow icon keeps its proportions inside the square box.
    auto post = draw("icon:items/post", {0, 0, 100, 100}).of(DrawCall::Op::Svg);
    ASSERT_EQ(post.size(), 1u);
    // The grid of "post" is 128 by 512, one to four. At a height of 92 the width is 92 / 4 = 23.
    EXPECT_NEAR(post[0].rect.size.width, 23, 0.5);
    EXPECT_NEAR(post[0].rect.size.height, 92, 0.5);
    // A key in the map gives an icon name, and with an empty fallback no bar is added. A key that
    // is not in the map gives the fallback back unchanged.
    EXPECT_EQ(engine::ui::icons::textureOr("items", "knife", ""), "icon:items/knife");
    EXPECT_EQ(engine::ui::icons::textureOr("items", "sword", "plain.png"), "plain.png");
}

TEST_F(ThemeIcons, AKeysIconOverATextureKeepsThatLookAndItsSize) {
    const std::string name = engine::ui::icons::textureOr("items", "knife", "images/newnew/memory.png");
    // The part after the bar is the texture that supplies the background and the natural size,
    // while the key's icon takes the place of its caption.
    EXPECT_EQ(name, "icon:items/knife|images/newnew/memory.png");
    CanvasLog log = draw(name, {0, 0, 100, 100});
    EXPECT_EQ(log.of(DrawCall::Op::Fill).size() + log.of(DrawCall::Op::RoundFill).size(), 1u);
    EXPECT_TRUE(log.of(DrawCall::Op::Text).empty());
    ASSERT_EQ(log.of(DrawCall::Op::Svg).size(), 1u);
    EXPECT_NEAR(log.of(DrawCall::Op::Svg)[0].rect.size.height, 62, 0.5);
    EXPECT_EQ(engine::ui::theme().naturalSize(name),
              engine::ui::theme().naturalSize("images/newnew/memory.png"));

    // A key without an icon leaves the texture as it was, caption and all.
    CanvasLog plain = draw("icon:items/sword|images/newnew/memory.png", {0, 0, 100, 100});
    // Both icons are missing here: the map has no "sword", and the icon mapped to memory.png
    // itself is not in the set. Only then does the caption appear.
    EXPECT_TRUE(plain.of(DrawCall::Op::Svg).empty());
    ASSERT_EQ(plain.of(DrawCall::Op::Text).size(), 1u);
}

TEST(IconDocumentTest, TheDocumentCarriesTheIconsGridAndColour) {
    // After the body come the grid's origin and size, which become the viewBox. The 10 and 40
    // passed below are the size to draw at and end up in width and height.
    engine::ui::IconShape post{"<path fill=\"currentColor\" d=\"M0 0\"/>", 0, 0, 128, 512};
    const std::string doc = engine::ui::iconDocument(post, {1, 2, 3, 255}, 10, 40);
    EXPECT_NE(doc.find("width=\"10\" height=\"40\" viewBox=\"0 0 128 512\""), std::string::npos) << doc;
    // Each channel takes two hex digits, so 1, 2, 3 must come out as 010203 with the zeros kept.
    EXPECT_NE(doc.find("fill=\"#010203\" d=\"M0 0\""), std::string::npos) << doc;
}

}  // namespace
