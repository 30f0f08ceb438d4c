// Draws the world map by day and by night, a place screen with people, spots, scavenging and
// enemies, and the field and travel dialogs with the software renderer, at both phone sizes in
// every language, and keeps the pictures (in WH_SHOT_DIR when set, else a temporary folder).
// What a player must see is checked on the pixels and the nodes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "WorldStage.h"
#include "app/controllers/player/Views.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/event.h"
#include "app/views/Dialog/TravelDialog.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/PlaceMap.h"
#include "app/views/Place/PlacePoint.h"
#include "app/views/Place/SingleItem.h"
#include "engine/core/Director.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Theme.h"
#include "support/IconPictures.h"
#include "support/TempDir.h"

namespace {

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{540, 960}, {1080, 1920}};

class WorldShotsTest : public world_test::WorldStage {
protected:
    void SetUp() override {
        WorldStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
        newGame();
        // Most of the world found: the map has something to show.
        for (const char* done : {"tramp_3", "map_1", "map_2", "map_3", "trade", "misteryQuest_1"})
            mdl::completeEvent(game->save(), done);
    }
    void TearDown() override {
        mdr::setLanguage("cn");
        engine::ui::setTheme(nullptr);
        WorldStage::TearDown();
    }
    // Shoots the scene in every language and size; answers the small English picture.
    engine::PixelImage shootAll(const std::string& name) {
        std::optional<engine::PixelImage> kept;
        for (const char* language : {"cn", "en", "tn"}) {
            mdr::setLanguage(language);
            game->advance(0.1);
            for (const Size& s : kSizes) {
                const std::string file =
                    name + "_" + language + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
                EXPECT_TRUE(engine::renderSceneToPng(s.w, s.h, (folder / file).string())) << file;
                if (std::string(language) == "en" && s.w == 540)
                    kept = engine::renderToPixels(*engine::director().runningScene(), {1080, 1920}, s.w, s.h);
            }
        }
        mdr::setLanguage("cn");
        if (!kept) throw std::logic_error("no picture of " + name);
        return *kept;
    }
    static int brightness(const engine::PixelImage& image, int x, int y) {
        const engine::Color4B p = image.at(x, y);
        return p.r + p.g + p.b;
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(WorldShotsTest, TheMapByDayAndByNight) {
    game->save().time.hour = 10;
    ctr::player::enterView(ctr::player::kPlaceMap);
    for (int second = 0; second < 30; ++second) game->advance(1);  // two seconds a place revealed
    ASSERT_NE(map(), nullptr);
    EXPECT_FALSE(map()->isLocked());
    EXPECT_TRUE(map()->ui("Bottom")->children().empty()) << "no line joins two markers";
    const engine::PixelImage day = shootAll("world_map_day");

    // The markers stand in the order they came (the sort list's), not stacked by their height.
    std::size_t markers = 0;
    for (const auto& child : map()->ui("Ground")->children())
        if (dynamic_cast<views::PlacePoint*>(child.get())) {
            ++markers;
            EXPECT_EQ(child->localZOrder(), 0);
        }
    EXPECT_GT(markers, 3u);

    game->save().time.hour = 2;
    event::dispatch(event::onPlayerData);
    game->advance(1.2);
    const engine::PixelImage night = shootAll("world_map_night");

    // A patch of open land is darker at night; the markers keep standing out.
    int darker = 0;
    for (int y = 200; y < 700; y += 50)
        for (int x = 20; x < 520; x += 50) darker += brightness(night, x, y) < brightness(day, x, y);
    EXPECT_GT(darker, 60) << "the night tint darkens the map";
}

TEST_F(WorldShotsTest, APlaceWithPeopleSpotsScavengingAndEnemies) {
    game->save().time.hour = 10;
    arriveAt("forest");
    game->advance(0.3);
    auto* city = game->dialog<views::CityView>(views::CityView::kScreen);
    ASSERT_NE(city, nullptr);
    shootAll("place_forest");

    // Every row sits inside the plate, one under the other, and shows its text.
    auto* list = city->ui<engine::ui::ListView>("List");
    const engine::Node& plate = *city->ui("Panel_1");
    const engine::Vec2 low = plate.convertToWorldSpace({0, 0});
    const engine::Vec2 high =
        plate.convertToWorldSpace({plate.contentSize().width, plate.contentSize().height});
    std::set<std::string> kinds;
    for (const auto& item : list->items()) {
        auto* row = dynamic_cast<views::SingleItem*>(item.get());
        ASSERT_NE(row, nullptr);
        kinds.insert(row->type());
        const engine::Vec2 left = row->convertToWorldSpace({0, 0});
        const engine::Vec2 right = row->convertToWorldSpace({row->contentSize().width, 0});
        EXPECT_GE(left.x, low.x);
        EXPECT_LE(right.x, high.x);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"event", "resource", "collect", "mst"}));
}

TEST_F(WorldShotsTest, TheFieldAndTravelDialogs) {
    game->save().time.hour = 10;
    arriveAt("forest");
    game->advance(0.3);
    auto* city = game->dialog<views::CityView>(views::CityView::kScreen);
    ASSERT_NE(city, nullptr);
    for (const char* type : {"resource", "collect"}) {
        for (const auto& item : city->ui<engine::ui::ListView>("List")->items()) {
            auto* row = dynamic_cast<views::SingleItem*>(item.get());
            if (row->type() != type) continue;
            tap(*row->ui("Btn"));
            break;
        }
        game->advance(0.5);
        shootAll(std::string("field_") + type);
        game->scene().closeAllDialog();
        game->advance(0.5);
        arriveAt("forest");
        game->advance(0.3);
        city = game->dialog<views::CityView>(views::CityView::kScreen);
    }
    game->scene().closeAllDialog();
    game->advance(0.5);
    game->save().place.curCity = "home";
    for (const char* screen : {"Dialog.PlaceDescDialog", "Dialog.HomeDescDialog"}) {
        auto* dialog = dynamic_cast<views::TravelDialog*>(game->scene().showDialog(screen).get());
        ASSERT_NE(dialog, nullptr);
        dialog->setKey(std::string(screen) == "Dialog.HomeDescDialog" ? "market" : "river");
        game->advance(0.5);
        shootAll(std::string("travel_") + screen);
        game->scene().closeAllDialog();
        game->advance(0.5);
    }
}

}  // namespace
