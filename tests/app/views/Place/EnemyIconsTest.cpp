// The place screen's enemy row: over a small icon set of our own, every monster's chip shows
// that monster's icon in its colour at the chip's left, inside the row, with the name beside
// it; a monster without an entry keeps its name in the middle of its chip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CustomNodes/TableView.h"
#include "WorldStage.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/SingleItem.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Theme.h"
#include "support/IconPictures.h"
#include "support/TempDir.h"
#include "support/game/FakeFightApi.h"

namespace {

namespace icons = engine::ui::icons;

// Colours far from the rows' browns and the names' yellow-green, one per monster in place order.
constexpr engine::Color4B kTints[] = {{230, 30, 30, 255},  {30, 30, 230, 255},  {200, 30, 200, 255},
                                      {30, 200, 200, 255}, {250, 20, 120, 255}, {20, 120, 250, 255}};

using testing_support::hexColour;
using testing_support::worldRect;

class EnemyIconsTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        newGame();
        mdl::completeEvent(game->save(), "map_1");
        game->save().time.hour = 10;
    }
    void TearDown() override {
        icons::install(nullptr, nullptr);
        engine::ui::setTheme(nullptr);
        WorldStage::TearDown();
    }
    // The monsters the place's enemy row shows, in its order.
    std::vector<std::string> enemiesAt(const std::string& place) const {
        const staticData::PlaceRow* row = staticData::get().place.find(place);
        const auto admitted = mdl::getPlaceValidList(game->save(), row->mst);
        std::vector<std::string> keys;
        for (const auto& entry : row->mst)
            if (admitted.contains(entry.key)) keys.push_back(entry.key);
        return keys;
    }
    // The fixture set, each of the monsters drawn as a block in its colour but the one left out.
    static void installFixtureIcons(const std::vector<std::string>& monsters, const std::string& without) {
        std::string error;
        std::shared_ptr<engine::ui::IconSet> set = testing_support::fixtureIconSet(&error);
        ASSERT_TRUE(set) << error;
        std::string rows;
        for (size_t i = 0; i < monsters.size(); ++i) {
            if (monsters[i] == without) continue;
            rows += std::string(rows.empty() ? "" : ",") + "\"" + monsters[i] +
                    "\": {\"icon\": \"block\", \"tint\": \"" + hexColour(kTints[i]) + "\"}";
        }
        auto map = engine::ui::IconMap::parse("{\"monsters\": {" + rows + "}}", "map.json", {}, &error);
        ASSERT_TRUE(map) << error;
        icons::install(set, std::make_shared<engine::ui::IconMap>(std::move(*map)));
    }
    // The place screen's enemy row, scrolled into sight.
    views::SingleItem* enemyRow() {
        auto* city = game->dialog<views::CityView>(views::CityView::kScreen);
        if (!city) return nullptr;
        auto* list = city->ui<engine::ui::ListView>("List");
        list->scrollToBottom(0, false);
        game->advance(0.2);
        for (const auto& item : list->items()) {
            auto* row = dynamic_cast<views::SingleItem*>(item.get());
            if (row && row->type() == "mst") return row;
        }
        return nullptr;
    }
    // Arrives at the place and finds its enemy row with one chip per monster.
    void arriveAtEnemies(const std::string& place, size_t monsters, views::SingleItem*& row,
                         customNodes::TableView*& table) {
        arriveAt(place);
        game->advance(0.3);
        row = enemyRow();
        ASSERT_NE(row, nullptr);
        table = dynamic_cast<customNodes::TableView*>(row->ui("tvRichText"));
        ASSERT_TRUE(table);
        ASSERT_EQ(table->items().size(), monsters);
    }
    // Pixels of colour c in a design rectangle of a picture drawn one to one.
    static int pixelsOf(const engine::PixelImage& image, const engine::Rect& r, engine::Color4B c) {
        return testing_support::pixelsOf(image, r, c, 1920, 1);
    }
};

TEST_F(EnemyIconsTest, EachEnemyChipShowsItsMonstersIconBesideItsName) {
    const std::vector<std::string> monsters = enemiesAt("forest");
    ASSERT_GE(monsters.size(), 2u);
    ASSERT_LE(monsters.size(), std::size(kTints));
    const std::string plain = monsters.back();
    installFixtureIcons(monsters, plain);
    views::SingleItem* row = nullptr;
    customNodes::TableView* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(arriveAtEnemies("forest", monsters.size(), row, table));

    auto image = engine::renderToPixels(game->scene(), {1080, 1920}, 1080, 1920);
    ASSERT_TRUE(image);
    const engine::Rect whole = worldRect(*row);
    for (size_t i = 0; i < monsters.size(); ++i) {
        SCOPED_TRACE(monsters[i]);
        auto* chip = dynamic_cast<mvc::View*>(table->items()[i].get());
        ASSERT_TRUE(chip);
        engine::Node* icon = chip->ui("Icon");
        engine::Node* name = chip->ui("richText");
        ASSERT_TRUE(icon && name);
        const engine::Rect at = worldRect(*icon);
        const engine::Rect written = worldRect(*name);
        const engine::Rect box = worldRect(*chip->ui("Panel_4"));
        if (monsters[i] == plain) {
            EXPECT_FALSE(icon->isVisible());
            EXPECT_NEAR((written.minX() + written.maxX()) / 2, (box.minX() + box.maxX()) / 2, 1)
                << "without an icon the name keeps the chip's middle";
            continue;
        }
        ASSERT_TRUE(icon->isVisibleInTree());
        EXPECT_TRUE(whole.contains({at.minX(), at.minY()}) && whole.contains({at.maxX(), at.maxY()}))
            << "icon outside the row";
        EXPECT_GT(pixelsOf(*image, at, kTints[i]), at.size.width * at.size.height / 5) << "icon not drawn";
        EXPECT_GE(written.minX(), at.maxX() - 1) << "name written over the icon";
        for (size_t j = 0; j < monsters.size(); ++j) {
            if (j == i) continue;
            EXPECT_LT(pixelsOf(*image, box, kTints[j]), 10) << "another monster's colour";
        }
    }
}

TEST_F(EnemyIconsTest, EachEnemyChipFightsItsOwnMonster) {
    const std::vector<std::string> monsters = enemiesAt("forest");
    ASSERT_GE(monsters.size(), 2u);
    auto fights = std::make_shared<game_support::FakeFightApi>();
    ctr::fight::install(fights);
    views::SingleItem* row = nullptr;
    customNodes::TableView* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(arriveAtEnemies("forest", monsters.size(), row, table));
    // Last to first, so that no tap finds the first monster by luck of a weighted draw.
    for (size_t i = monsters.size(); i-- > 0;) {
        auto* chip = dynamic_cast<mvc::View*>(table->items()[i].get());
        ASSERT_TRUE(chip);
        fights->fights.clear();
        tap(*chip->ui("Panel_4"));
        game->advance(0.1);
        ASSERT_EQ(fights->fights.size(), 1u) << monsters[i];
        EXPECT_EQ(fights->fights[0].monster, monsters[i]) << "a tap on a chip fights that chip's monster";
    }
    ctr::fight::install(nullptr);
}

// Pictures of the mountain's five enemies with the installed set and the shipped map, in both
// languages at both phone sizes (skipped without the set; kept in WH_SHOT_DIR when set).
TEST_F(EnemyIconsTest, PicturesWithTheInstalledSet) {
    std::string why;
    if (!testing_support::installShippedIcons(&why)) GTEST_SKIP() << why;
    testing_support::TempDir temp;
    const char* dir = std::getenv("WH_SHOT_DIR");
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    for (const char* language : {"cn", "en"}) {
        mdr::setLanguage(language);
        arriveAt("mountain");
        game->advance(0.3);
        ASSERT_NE(enemyRow(), nullptr);
        for (const int width : {540, 1080}) {
            const std::string file =
                (folder / ("enemy_row_" + std::string(language) + "_" + std::to_string(width) + ".png"))
                    .string();
            EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, file)) << file;
        }
        game->scene().closeAllDialog();
        game->advance(0.5);
    }
    mdr::setLanguage("cn");
}

}  // namespace
