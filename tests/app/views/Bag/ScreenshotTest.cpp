// Pictures of the inventory screens for a person to look at: kept in the
// folder WH_SHOT_DIR names, else drawn into a temporary one (so the drawing of
// every screen still runs in the suite).

#include <cstdlib>

#include "CustomNodes/TableView.h"
#include "app/util/EventIds.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Dialog/Trade.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;

class ScreenshotTest : public InventoryStage {
protected:
    void SetUp() override {
        const char* dir = std::getenv("WH_SHOT_DIR");
        dir_ = dir && *dir ? std::string(dir) : temp_.path().string();
        InventoryStage::SetUp();
        // The main screen's backdrop behind the layers, as in play.
        auto back = engine::ui::Image::create("images/newnew/main_di.png");
        back->setAnchorPoint({0, 0});
        back->setContentSize({1080, 1920});
        scene->addChild(back, -1);
    }
    void shoot(const std::string& name) {
        frames(30);
        ASSERT_TRUE(engine::renderSceneToPng(540, 960, dir_ + "/" + name + ".png"));
    }
    // The running scene as the player sees it, in design coordinates (540 x 960 pixels).
    static engine::Color4B seen(const engine::PixelImage& image, engine::Vec2 design) {
        return image.at(static_cast<int>(design.x / 2), static_cast<int>((1920 - design.y) / 2));
    }
    static bool sameColour(engine::Color4B a, engine::Color4B b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    testing_support::TempDir temp_;
    std::string dir_;
};

TEST_F(ScreenshotTest, BagDetailsBarterAndEquipment) {
    box("bag").things.clear();
    const char* goods[] = {"wood", "bark", "iron", "herb", "fruit", "bread", "jam", "meleeHat"};
    for (int i = 0; i < 8; ++i) put("bag", goods[i], 3 + i * 4);
    put("bag", "knife", 1, 20);
    put("bag", "evilSword", 1, 37.5);
    fillUp("bag", "axe");
    scene->onBagShowNow(false);
    shoot("bag_full");
    {
        // Every cell where the grid puts it, four a row, 185 wide with 26 and 10 between, and drawn
        // there: a filled cell's frame at each cell's corner, the panel's backing in the gaps.
        auto* grid = dynamic_cast<customNodes::TableView*>(dialog<mvc::View>("Bag.BagView")->ui("Box"));
        ASSERT_TRUE(grid);
        const auto& cells = grid->items();
        ASSERT_EQ(cells.size(), 16u);
        auto image = engine::renderToPixels(*scene, {1080, 1920}, 540, 960);
        ASSERT_TRUE(image);
        const auto corner = [&](std::size_t i) { return cells[i]->convertToWorldSpace({8, 8}); };
        const engine::Color4B frame = seen(*image, corner(0));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const engine::Vec2 d = cells[i]->position() - cells[0]->position();
            EXPECT_EQ(d.x, static_cast<float>(i % 4) * (185 + 26));
            EXPECT_EQ(-d.y, static_cast<float>(i / 4) * (185 + 10));
            // The panel shows three rows; the fourth waits below, scrolled out of sight.
            if (i < 12) {
                EXPECT_TRUE(sameColour(seen(*image, corner(i)), frame));
            }
        }
        const engine::Vec2 gap = cells[0]->convertToWorldSpace({185 + 13, 92});
        EXPECT_FALSE(sameColour(seen(*image, gap), frame)) << "nothing drawn between two cells";
    }

    const auto& sword = box("bag").things[9];
    auto* popup =
        ctr::screens::screenAs<views::ItemInformation>(scene->showTopDialog(views::ItemInformation::kScreen));
    popup->setKey(views::ItemDetailRecord::at("bag", sword.key, 10, sword.seq));
    shoot("details_weapon");
    scene->closeAllDialog();
    frames(20);

    box("bag").things.resize(9);
    auto* trade = ctr::screens::screenAs<views::Trade>(scene->showDialog(ctr::screens::kTrade));
    trade->setKey("hpPotion");
    put("register", "wood", 14);
    put("register", "herb", 9);
    event::dispatch(event::onItemChange);
    shoot("barter");
    scene->closeAllDialog();
    frames(20);

    game().equip["meleeHat"] = "meleeHat";
    scene->showTopDialog("Equip.EquipView");
    shoot("equipment");
    // Without the science of skills no badge may show beside the tabs.
    auto* equipment = dialog<mvc::View>("Equip.EquipView");
    ASSERT_TRUE(equipment);
    engine::Node* badge = equipment->ui("infoSkill");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->isVisibleInTree());
    auto image = engine::renderToPixels(*scene, {1080, 1920}, 540, 960);
    ASSERT_TRUE(image);
    const engine::Color4B at = seen(*image, badge->convertToWorldSpace({2, -4}));
    EXPECT_FALSE(at.r > 140 && at.g < 90 && at.b < 90) << "a red dot where no rule puts one";
    scene->closeAllDialog();
    frames(20);

    // The second look of the equipment screen, in both sizes and both scripts.
    for (const char* language : {"en", "cn"}) {
        mdr::data().settings.lang = language;
        dynamic_cast<mdl::MemoryServices&>(mdl::services()).lang = language;
        scene->showTopDialog("Equip.EquipView_new");
        frames(30);
        for (const int width : {540, 1080}) {
            const std::string file =
                dir_ + "/equipment_second_look_" + language + "_" + std::to_string(width) + ".png";
            EXPECT_TRUE(engine::renderSceneToPng(width, width * 16 / 9, file)) << file;
        }
        scene->closeAllDialog();
        frames(20);
    }
}

}  // namespace
