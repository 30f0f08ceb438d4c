// The building tiles' pictures: over a small icon set of our own, every tile of a late game
// shows its building's icon in its colour in the upper part, and the name in a band below
// it, inside the tile, in every language, its badge in the corner off the icon; without an entry the tile
// keeps its plain look. Then pictures of the home screen with the installed set, for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/models/romData/SettingsSave.h"
#include "app/util/event.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "support/IconPictures.h"
#include "support/TempDir.h"
#include "support/screens/HomeStage.h"

namespace {

namespace icons = engine::ui::icons;

constexpr engine::Size kDesign{1080, 1300};

// One colour per building, far from the tiles' own browns and the names' ink.
struct Tint {
    const char* key;
    engine::Color4B c;
};
constexpr Tint kTints[] = {
    {"sleepPlace", {230, 30, 30, 255}},  {"makeTable", {30, 30, 230, 255}},
    {"bigBox", {30, 200, 30, 255}},      {"farm", {200, 30, 200, 255}},
    {"cooker", {30, 200, 200, 255}},     {"toilet", {120, 30, 220, 255}},
    {"trap", {20, 120, 250, 255}},       {"alchemyTable", {250, 20, 120, 255}},
    {"alco", {60, 250, 170, 255}},       {"well", {170, 60, 250, 255}},
    {"scienceTable", {20, 90, 20, 255}}, {"magicTable", {20, 20, 110, 255}},
};

using testing_support::hexColour;

class HomeTileIconsTest : public home_test::HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
    }
    void TearDown() override {
        icons::install(nullptr, nullptr);
        mdr::setLanguage("cn");
        engine::ui::setTheme(nullptr);
        HomeStage::TearDown();
    }
    // The fixture set, each building drawn as a block in its own colour but those left out.
    static void installFixtureIcons(const std::string& without = {}) {
        std::string error;
        std::shared_ptr<engine::ui::IconSet> set = testing_support::fixtureIconSet(&error);
        ASSERT_TRUE(set) << error;
        std::string rows;
        for (const Tint& t : kTints) {
            if (t.key == without) continue;
            rows += std::string(rows.empty() ? "" : ",") + "\"" + t.key +
                    "\": {\"icon\": \"block\", \"tint\": \"" + hexColour(t.c) + "\"}";
        }
        auto map = engine::ui::IconMap::parse("{\"buildings\": {" + rows + "}}", "map.json", {}, &error);
        ASSERT_TRUE(map) << error;
        icons::install(set, std::make_shared<engine::ui::IconMap>(std::move(*map)));
    }
    void ownEverything() {
        for (auto& [key, state] : game->save().building) state.own = true;
        event::dispatch(event::onBuildData);
        game->advance(0.3);
    }
    // A node's box in the home screen's space, where the picture is taken.
    engine::Rect boxOf(engine::Node& node) const {
        const engine::Vec2 a = home()->convertToNodeSpace(node.convertToWorldSpace({0, 0}));
        const engine::Vec2 b = home()->convertToNodeSpace(
            node.convertToWorldSpace({node.contentSize().width, node.contentSize().height}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Pixels of colour c inside a box of the picture (drawn one to one).
    static int pixelsOf(const engine::PixelImage& image, const engine::Rect& r, engine::Color4B c) {
        return testing_support::pixelsOf(image, r, c, kDesign.height, 1);
    }
};

TEST_F(HomeTileIconsTest, EveryTileShowsItsIconAboveItsNameInEveryLanguage) {
    installFixtureIcons();
    newGame();
    ownEverything();
    for (const char* language : {"cn", "en", "tn"}) {
        SCOPED_TRACE(language);
        mdr::setLanguage(language);
        game->advance(0.1);
        auto image = engine::renderToPixels(*home(), kDesign, static_cast<int>(kDesign.width),
                                            static_cast<int>(kDesign.height));
        ASSERT_TRUE(image);
        for (const Tint& t : kTints) {
            SCOPED_TRACE(t.key);
            views::HomeItem* shown = tile(t.key);
            ASSERT_TRUE(shown && shown->isVisible());
            auto* name = shown->ui<engine::ui::Label>("Name");
            ASSERT_TRUE(name && shown->ui("Icon"));
            const engine::Rect icon = boxOf(*shown->ui("Icon"));
            const engine::Rect band = boxOf(*name);
            const engine::Rect whole = boxOf(button(*shown));

            EXPECT_GT(pixelsOf(*image, icon, t.c), icon.size.width * icon.size.height / 6) << "icon drawn";
            EXPECT_EQ(pixelsOf(*image, band, t.c), 0) << "the icon reaches into the name's band";
            // The badge sits in the tile's corner, off the icon.
            const engine::Rect badge = boxOf(*shown->ui("Info"));
            EXPECT_FALSE(icon.contains({badge.minX(), badge.minY()})) << "the badge covers the icon";
            // The band lies below the icon and inside the tile.
            EXPECT_LE(band.maxY(), icon.minY() + 1);
            EXPECT_TRUE(band.minX() >= whole.minX() - 1 && band.maxX() <= whole.maxX() + 1 &&
                        band.minY() >= whole.minY() - 1 && band.maxY() <= whole.maxY() + 1)
                << "name band leaves the tile";
            // The name is written in the band and fits it: no line wider than it, no line below it.
            const engine::Color3B ink = name->displayedColor();
            EXPECT_GT(pixelsOf(*image, band, {ink.r, ink.g, ink.b, 255}), 20) << "name not written";
            ASSERT_FALSE(name->lines().empty());
            EXPECT_LE(name->lines().size() * name->lineHeight(), band.size.height + 1) << name->string();
            for (size_t i = 0; i < name->lines().size(); ++i)
                EXPECT_LE(name->lineRect(i).size.width, band.size.width + 1) << name->string();
        }
    }
}

TEST_F(HomeTileIconsTest, ATileWithoutAnIconKeepsItsPlainLookAndItsName) {
    installFixtureIcons("farm");
    newGame();
    ownEverything();
    EXPECT_FALSE(tile("farm")->ui("Icon")->isVisible());
    EXPECT_TRUE(tile("well")->ui("Icon")->isVisible());
    EXPECT_FALSE(tile("farm")->ui<engine::ui::Label>("Name")->string().empty());
}

// Pictures of the home screen in the main area with the installed set and the shipped map
// (skipped without the set).
TEST_F(HomeTileIconsTest, PicturesWithTheInstalledSet) {
    std::string why;
    if (!testing_support::installShippedIcons(&why)) GTEST_SKIP() << why;
    testing_support::TempDir temp;
    const char* dir = std::getenv("WH_SHOT_DIR");
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    newGame();
    ownEverything();
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        game->advance(0.1);
        for (const int width : {540, 1080}) {
            const std::string file =
                (folder / ("home_tiles_" + std::string(language) + "_" + std::to_string(width) + ".png"))
                    .string();
            EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, file)) << file;
        }
    }
}

}  // namespace
