// The pictures check: rows without an icon, entries naming an icon the set
// lacks or a row the data lacks, and the skip without a set; then the
// shipped map against the installed set.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DataHelpers.h"
#include "app/models/staticData/ValidateIcons.h"
#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"

namespace staticData {
namespace {

using engine::ui::IconMap;
using engine::ui::IconSet;

const Registry& data() {
    return *test::shipped().registry;
}

// Like the registry above, the table is owned by the shared load result and must have been
// produced by it, since the pointer is not checked here.
const UiTable& ui() {
    return *test::shipped().ui;
}

std::unique_ptr<IconSet> fixtureSet() {
    std::string error;
    // fixturePath points below the data folder, so "../" steps out to the sibling icons folder. A
    // file that cannot be read becomes empty text, which leaves the parser to report the problem
    // through error.
    auto text = engine::readFile(test::fixturePath("../icons/icons.json"));
    auto set = IconSet::parse(text.value_or(""), "icons.json", &error);
    EXPECT_TRUE(set) << error;
    return set;
}

// No colour lookup is passed to the parser, so the maps written in these tests spell tints as hex
// values. A map that fails to parse records a failure and comes back empty, which lets the calling
// test run on without dereferencing nothing.
IconMap mapOf(const std::string& text) {
    std::string error;
    auto map = IconMap::parse(text, "map.json", {}, &error);
    EXPECT_TRUE(map) << error;
    return map ? std::move(*map) : IconMap();
}

// Turns findings into their full printed lines, so the tests pin the exact wording, including
// file, row and field.
std::vector<std::string> strings(const Findings& findings) {
    std::vector<std::string> out;
    for (const Finding& f : findings) out.push_back(f.toString());
    return out;
}

TEST(IconCheck, ReportsMissingIconsUnknownIconsAndUnknownRows) {
    // Each entry sets up one outcome: meleeHat and hp are sound, evilSword and the texture name
    // unknown icons, and noSuchThing and time_table.3 name unknown rows. Rows left out of the map,
    // such as bark, serve the second half of the test.
    const IconMap map = mapOf(R"({
        "items": {"meleeHat": {"icon": "block", "tint": "#102030"},
                  "evilSword": {"icon": "brodsword", "tint": "#102030"},
                  "noSuchThing": {"icon": "disc", "tint": "#102030"}},
        "gauges": {"hp": {"icon": "crate", "tint": "#102030"},
                   "temperature": {"icon": "disc", "tint": "#102030"}},
        "tabs": {"time_table.1": {"icon": "disc", "tint": "#102030"},
                 "time_table.3": {"icon": "disc", "tint": "#102030"}},
        "textures": {"images/newnew/": {"icon": "nothing", "tint": "#102030"}}})");
    auto set = fixtureSet();
    const std::vector<std::string> found = strings(checkIcons(data(), ui(), map, set.get()));
    // Compares whole lines, so a finding with even slightly different wording counts as absent.
    auto has = [&](const std::string& line) {
        return std::find(found.begin(), found.end(), line) != found.end();
    };

    EXPECT_TRUE(
        has("res/icons/ICON_MAP.json: row items.evilSword: field icon: names no icon of the installed "
            "set: brodsword"));
    EXPECT_TRUE(has("res/icons/ICON_MAP.json: row items.noSuchThing: names no row of res/data/ITEM.json"));
    EXPECT_TRUE(has("res/icons/ICON_MAP.json: row tabs.time_table.3: names no row of res/data/const/UI.json"))
        << "a tab past the list's captions";
    EXPECT_TRUE(
        has("res/icons/ICON_MAP.json: row textures.images/newnew/: field icon: names no icon of the "
            "installed set: nothing"));
    // Searches for a fragment instead of a whole line, because no finding of any kind may mention
    // these two entries.
    EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const std::string& l) {
        return l.find("items.meleeHat") != std::string::npos || l.find("gauges.hp") != std::string::npos;
    })) << "a sound entry, and an alias of the set, raise nothing";

    // Every table the pictures cover is asked of; a state without a gauge picture is not, and
    // the body temperature may be mapped as "temperature".
    struct Case {
        // The first three fields build the expected line, and reported tells whether it must be
        // present or absent.
        const char *file, *row, *section;
        bool reported;
    };
    // The false cases matter as much as the true ones. "temp" is satisfied by the map's
    // "temperature" entry, and "day" needs no gauge. time_table.2 is a real caption without a
    // picture, while time_table.3 above is already past the end.
    const Case cases[] = {
        {"res/data/ITEM.json", "meleeHat", "items", false},
        {"res/data/ITEM.json", "bark", "items", true},
        {"res/data/build/BUILDING.json", "sleepPlace", "buildings", true},
        {"res/data/fight/MST.json", "skyLord", "monsters", true},
        {"res/data/PLACE.json", "home", "places", true},
        {"res/data/const/PROFESSION.json", "beginner", "professions", true},
        {"res/data/const/STATE.json", "ps", "gauges", true},
        {"res/data/const/STATE.json", "hp", "gauges", false},
        {"res/data/const/STATE.json", "temp", "gauges", false},
        {"res/data/const/STATE.json", "day", "gauges", false},
        {"res/data/const/UI.json", "time_table.1", "tabs", false},
        {"res/data/const/UI.json", "time_table.2", "tabs", true},
        {"res/data/const/UI.json", "cook_table.4", "tabs", true},
    };
    for (const Case& c : cases) {
        // For bark this builds "res/data/ITEM.json: row bark: field icon: has no icon in
        // res/icons/ICON_MAP.json (section items)".
        const std::string line = std::string(c.file) + ": row " + c.row +
                                 ": field icon: has no icon in res/icons/ICON_MAP.json (section " +
                                 c.section + ")";
        EXPECT_EQ(has(line), c.reported) << line;
    }
}

TEST(IconCheck, WithoutASetItChecksNothingAndSaysSoOnce) {
    std::vector<std::string> lines;
    engine::log::setSink([&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
    // With a set, an empty map would leave rows such as bark reported. An empty result here
    // therefore shows that the null set stops the check before it looks at rows.
    EXPECT_TRUE(checkIcons(data(), ui(), IconMap(), nullptr).empty());
    // The sink holds a reference to the local list, so it must be removed before this test
    // returns; otherwise a later log line would write to a destroyed vector.
    engine::log::setSink({});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"icons: the icon set is not installed; the icon check is skipped"}));
}

// The shipped map gives every row an icon of the installed set, and names no row the data lacks.
TEST(IconCheck, ShippedMapNamesIconsOfTheInstalledSet) {
    const std::string path = engine::ui::icons::installedSetPath();
    // The installed set is optional on a machine, so its absence skips the test, whereas a set
    // that exists but cannot be opened fails it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no icon set at " << path << " (run tools/setup)";
    std::string error;
    auto set = IconSet::open(path, &error);
    ASSERT_TRUE(set) << error;
    auto text = engine::readFile(std::string(WH_RESOURCE_ROOT) + "/res/icons/ICON_MAP.json");
    ASSERT_TRUE(text);
    // The theme has to be parsed before the map, because the map's parser calls back into its
    // palette to resolve colours.
    auto theme = engine::readFile(std::string(WH_RESOURCE_ROOT) + "/res/theme.json");
    ASSERT_TRUE(theme);
    auto parsedTheme = engine::ui::Theme::parse(*theme, "theme.json", &error);
    ASSERT_TRUE(parsedTheme) << error;
    auto map = IconMap::parse(
        *text, kIconMapFile, [&](const std::string& c) { return parsedTheme->paletteColor(c); }, &error);
    ASSERT_TRUE(map) << error;
    // Complete as well: every shipped row has its picture.
    for (const Finding& f : checkIcons(data(), ui(), *map, set.get())) ADD_FAILURE() << f.toString();
}

}  // namespace
}  // namespace staticData
