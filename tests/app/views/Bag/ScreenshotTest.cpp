// Pictures of the inventory screens for a person to look at: kept in the
// folder WH_SHOT_DIR names, else drawn into a temporary one (so the drawing of
// every screen still runs in the suite).

#include <cstdlib>

#include "InventoryStage.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Dialog/Trade.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Image.h"
#include "support/TempDir.h"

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
    event::dispatch("onItemChange");
    shoot("barter");
    scene->closeAllDialog();
    frames(20);

    game().equip["meleeHat"] = "meleeHat";
    scene->showTopDialog("Equip.EquipView");
    shoot("equipment");
}

}  // namespace
