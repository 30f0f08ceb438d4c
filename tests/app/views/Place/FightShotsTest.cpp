// Draws the dungeon and fight screens in the main scene with the software
// renderer, in cn, en and tn at 540x960 and 1080x1920, and keeps the pictures
// (in WH_SHOT_DIR when set, else a temporary folder): a floor with rooms, a
// fight in the middle of a turn, the death screen, the loot, the thief and the
// rope jump. The pictures must show the rooms, the figures and the panels.

#include <cstdlib>
#include <filesystem>

#include "app/controllers/player/Time.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/romData/SettingsSave.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Dialog/DeathDialog.h"
#include "app/views/Place/DungeonItem.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Theme.h"
#include "support/TempDir.h"
#include "support/TextFit.h"
#include "support/screens/FightSceneStage.h"

namespace {

constexpr engine::Size kDesign{1080, 1920};

class FightShotsTest : public fight_test::FightSceneStage {
protected:
    void SetUp() override {
        FightSceneStage::SetUp();
        bagStandIn = false;             // the bag panel as the player sees it beside the loot
        save().guideNo = 999;           // past the tutorial: no pointing hand over the pictures
        engine::ui::setTheme(nullptr);  // the game's theme, read from res/
        const char* dir = std::getenv("WH_SHOT_DIR");
        folder = dir && *dir ? std::filesystem::path(dir) : temp.path();
    }
    void TearDown() override {
        engine::ui::setTheme(nullptr);
        FightSceneStage::TearDown();
    }
    // The whole screen in every language at both sizes; answers the small English picture.
    engine::PixelImage shoot(const std::string& name) {
        std::optional<engine::PixelImage> english;
        for (const char* language : {"cn", "tn", "en"}) {
            mdr::data().settings.lang = language;
            event::dispatch(event::onLanguage);
            advance(0.05);
            for (const auto& [w, h] : {std::pair{540, 960}, {1080, 1920}}) {
                const std::string path =
                    (folder / (name + "_" + language + "_" + std::to_string(w) + ".png")).string();
                EXPECT_TRUE(engine::renderToPng(*main, kDesign, w, h, path)) << path;
            }
        }
        english = engine::renderToPixels(*main, kDesign, 540, 960);
        if (!english) throw std::runtime_error("no picture");
        return *english;
    }
    // The picture's colour at the centre of a node.
    static engine::Color4B at(const engine::PixelImage& image, const engine::Node& node,
                              engine::Vec2 offset = {}) {
        const engine::Size size = node.contentSize();
        const engine::Vec2 p =
            node.convertToWorldSpace({size.width / 2 + offset.x, size.height / 2 + offset.y});
        return image.at(static_cast<int>(p.x / 2), static_cast<int>((kDesign.height - p.y) / 2));
    }
    static int distance(engine::Color4B a, engine::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    testing_support::TempDir temp;
    std::filesystem::path folder;
};

TEST_F(FightShotsTest, AFloorWithRooms) {
    start();
    save().equip.clear();
    views::Dungeon* d = enterDungeon();
    ASSERT_TRUE(d);
    give("bag", "dungeonRope");
    uncover(ctr::dungeon::kReward, 1);
    uncover(ctr::dungeon::kSeller, 2);
    uncover(ctr::dungeon::kBattle, 3);
    advance(0.6);
    const engine::PixelImage picture = shoot("dungeon_floor");
    // An open slot shows its icon; a free one the backdrop.
    const engine::Color4B chest = at(picture, *d->slot(1)->ui("Button"));
    const engine::Color4B free = at(picture, *d->slot(6));
    EXPECT_GT(distance(chest, free), 60);
}

TEST_F(FightShotsTest, TheOneRoomForm) {
    start();
    save().equip.clear();
    enterDungeon();
    // In place of the floor view, as no screen opens it.
    main->ui("Main")->removeAllChildren();
    auto view = app->createView("Place.Dungeon_old");
    main->ui("Main")->addChild(view->nodePtr());
    give("dungeon_register", "wood", 2);
    uncover(ctr::dungeon::kTrap);
    const engine::PixelImage picture = shoot("dungeon_one_room");
    const engine::Node& action = *view->ui("btnAction");
    ASSERT_TRUE(action.isVisible());
    EXPECT_GT(distance(at(picture, action), at(picture, action, {0, 90})), 60)
        << "the action button stands out";
}

TEST_F(FightShotsTest, AFightInTheMiddleOfATurn) {
    start();
    give("bag", "knife");
    views::FightDialog* d = fight("skeleton", mdl::KeySet{"atk"});
    ASSERT_TRUE(d);
    tap(*d->ui("btnNext"));
    tap(*d->ui("btnAttack"));
    advance(0.45);
    const engine::PixelImage picture = shoot("fight_turn");
    // The figures stand out from the battle ground beside them.
    const std::pair<const char*, float> bodies[] = {{"Hero", 160}, {"Mst", 100}};  // torso, flank
    for (const auto& [name, height] : bodies) {
        const engine::Node& figure = *d->ui(name);
        EXPECT_GT(distance(at(picture, figure, {0, height}), at(picture, figure, {0, 400})), 40) << name;
    }
}

TEST_F(FightShotsTest, TheDeathScreenTheLootTheThiefAndTheRope) {
    start();
    give("register", "wood", 3);
    give("register", "stone", 2);
    main->showDialog(ctr::screens::kVictoryDialog);
    advance(0.5);
    shoot("loot");
    main->closeAllDialog();
    advance(0.5);

    save().robber.stoled = {{"wood", 3}};
    ctr::player::enterView(ctr::player::kHomeView);
    advance(0.5);
    shoot("robber_report");
    main->closeAllDialog();
    advance(0.5);

    enterDungeon();
    save().dungeon.deepest = 12;
    give("bag", "dungeonRope");
    main->showTopDialog(ctr::screens::kJumpDungeonDialog);
    advance(0.5);
    shoot("rope_jump");
    main->closeAllDialog();
    advance(0.5);

    save().player.states["hp"].amount = 0;
    ctr::player::checkDeath();
    advance(0.5);
    auto* death = dialog<views::DeathDialog>(ctr::screens::kDeathDialog);
    ASSERT_TRUE(death);
    const engine::PixelImage picture = shoot("death");
    // The screen darkens the game behind it, and its buttons stand out.
    const engine::Color4B button = at(picture, *death->ui("btnLoad"));
    const engine::Color4B beside = at(picture, *death->ui("btnLoad"), {0, 160});
    EXPECT_GT(distance(button, beside), 100);
}

TEST_F(FightShotsTest, TheTradersTableWithAStack) {
    start();
    views::Dungeon* d = enterDungeon();
    ASSERT_TRUE(d);
    give("bag", "gold", 12);
    uncover(ctr::dungeon::kSeller, 1);
    tap(*d->slot(1)->ui("Button"));
    advance(0.5);
    ASSERT_TRUE(mdl::getItem(save(), "bag", "gold"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(views::askGive("gold"));
        event::dispatch(event::onGiveItem, mdl::getItem(save(), "bag", "gold")->pos);
    }
    advance(0.5);
    shoot("dungeon_trader");
    EXPECT_EQ(held("register", "gold"), 3);
    EXPECT_EQ(held("bag", "gold"), 9);
}

TEST_F(FightShotsTest, TheIceFieldsStatusBarAtNightAndAFarmOnDay240) {
    start();
    save().guideNo = 1;
    ctr::player::enterView(ctr::player::kHomeView);
    advance(1);
    shoot("guide_home");  // the tutorial's hand on the way out, which it must not hide
    // The tutorial never moved on, but the game is long past it.
    mdl::completeEvent(save(), "tramp_11");
    save().equip.clear();
    save().time.day = 239;
    save().time.hour = 19;
    save().place.curCity = "ice";
    mdl::addTime(save(), 30);  // day 240, 1 o'clock at night, the body settled
    event::dispatch(event::onPlayerData);
    advance(0.5);
    shoot("ice_status_night");
    save().place.curCity = "home";
    ctr::player::enterView(ctr::player::kHomeView);
    advance(0.5);
    if (auto* host = ctr::screens::host()) host->showDialog("Crop.CropView");
    advance(1);
    shoot("farm_day240");
}

// Laid out with the real font, the death screen's heading, cause and captions stay inside their
// boxes and clear of each other in every language, with the longest cause of death.
TEST_F(FightShotsTest, TheDeathScreenTextsFitInEveryLanguage) {
    const testing_support::RealFontMetrics metrics;
    start();
    save().player.states["hp"].amount = 0;
    ctr::player::checkDeath();
    advance(0.5);
    auto* death = dialog<views::DeathDialog>(ctr::screens::kDeathDialog);
    ASSERT_TRUE(death);
    for (const char* language : {"cn", "tn", "en"}) {
        mdr::data().settings.lang = language;
        event::dispatch(event::onLanguage);
        for (const char* reason : {"frozen", "health", "hunger", "thirsty"}) {
            death->setReason(reason);
            advance(0.05);
            for (const std::string& spill :
                 testing_support::textSpills(death->node(), std::string(language) + " " + reason))
                ADD_FAILURE() << spill;
        }
    }
}

}  // namespace
