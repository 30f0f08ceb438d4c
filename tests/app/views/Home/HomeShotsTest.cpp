// Draws the home screen with the software renderer at a new game and late in
// a game with most buildings up, and keeps the pictures (in WH_SHOT_DIR when
// set, else a temporary folder). A built tile must look unlike a dimmed one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/models/gameData/Boxes.h"
#include "app/util/event.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/screens/HomeStage.h"

namespace {

constexpr engine::Size kDesign{1080, 1300};
constexpr int kWidth = 540, kHeight = 650;

class HomeShotsTest : public home_test::HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        HomeStage::TearDown();
    }
    std::optional<engine::PixelImage> shoot(const std::string& file) {
        const std::string path = (folder / file).string();
        EXPECT_TRUE(engine::renderToPng(*home(), kDesign, kWidth, kHeight, path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return engine::renderToPixels(*home(), kDesign, kWidth, kHeight);
    }
    // The picture's pixel at a point of the building layer (design units from its lower left).
    static engine::Color4B at(const engine::PixelImage& image, float x, float y) {
        return image.at(static_cast<int>(x * kWidth / kDesign.width),
                        static_cast<int>((kDesign.height - y) * kHeight / kDesign.height));
    }

    // Whether the picture shows a badge's red dot where each tile's badge sits, against whether its
    // rule shows the badge: a dot where no rule puts one, or a hidden dot, fails.
    void expectBadgesAsTheRulesSay(const engine::PixelImage& image) {
        ASSERT_FALSE(tiles().empty());
        for (views::HomeItem* tile : tiles()) {
            engine::Node* badge = tile->ui("Info");
            ASSERT_NE(badge, nullptr);
            const engine::Vec2 dot = home()->convertToNodeSpace(badge->convertToWorldSpace({2, -4}));
            const engine::Color4B p = at(image, dot.x, dot.y);
            const bool red = p.r > 140 && p.g < 90 && p.b < 90;
            EXPECT_EQ(red, badgeShown(*tile))
                << tile->key() << " " << int(p.r) << "," << int(p.g) << "," << int(p.b);
        }
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(HomeShotsTest, ANewGameAndALateGame) {
    newGame();
    game->advance(0.5);
    auto fresh = shoot("home_new_game.png");
    ASSERT_TRUE(fresh);
    expectBadgesAsTheRulesSay(*fresh);

    mdl::GameSave& save = game->save();
    for (auto& [key, state] : save.building) {
        if (key != "magicTable") state.own = true;
    }
    save.building["farm"].size = 2;
    mdl::ProductSlot crop;
    crop.over = true;
    save.building["farm"].list = mdl::SlotList{{1, crop}};
    mdl::addItem(save, "well", "water", 4);
    mdl::addItem(save, "bag", "wood", 20);
    game->ads->ready = true;
    event::dispatch(event::onBuildData);
    event::dispatch(event::onADReady);
    game->advance(0.3);
    auto late = shoot("home_late_game.png");
    ASSERT_TRUE(late);
    expectBadgesAsTheRulesSay(*late);
    EXPECT_TRUE(badgeShown(*tile("farm"))) << "a ripe crop waits";

    // The bed's picture, dimmed at first, bright once built.
    const engine::Color4B before = at(*fresh, 226.5f, 870.5f - 100);
    const engine::Color4B after = at(*late, 226.5f, 870.5f - 100);
    EXPECT_NE(std::make_tuple(before.r, before.g, before.b), std::make_tuple(after.r, after.g, after.b));
}

TEST_F(HomeShotsTest, TheBuildConfirmation) {
    newGame();
    give("bag", "wood", 30);
    tap(button(*tile("cooker")));
    game->advance(0.3);
    auto* confirm = game->dialog<mvc::View>("Dialog.BuildInformation");
    ASSERT_NE(confirm, nullptr);
    const std::string path = (folder / "build_confirmation.png").string();
    EXPECT_TRUE(engine::renderToPng(confirm->node(), {1080, 1920}, 540, 960, path)) << path;
}

}  // namespace
