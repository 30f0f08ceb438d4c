// A day out through the real main scene and the real world screens: leave home, travel to the
// forest, gather, talk to the first person (the quest pages may still be stand-ins), scavenge
// and come back home. The wait overlay and the confirmations are the stage's stand-ins.

#include <gtest/gtest.h>

#include "app/controllers/player/Travel.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Dialog/ShiHuangDialog.h"
#include "app/views/Home/HomeView.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/PlaceMap.h"
#include "app/views/Place/PlacePoint.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/screens/MainSceneStage.h"

namespace {

using main_scene_test::Confirm;
using main_scene_test::Wait;

class WorldFlowTest : public main_scene_test::MainSceneStage {
protected:
    template <class V>
    V* mainView() const {
        engine::Node* area = main->ui("Main");
        return area && !area->children().empty() ? dynamic_cast<V*>(area->children().front().get()) : nullptr;
    }
    template <class V>
    V* dialog(const char* screen) const {
        return dynamic_cast<V*>(main->findDialog(screen));
    }
    views::SingleItem* row(const std::string& type) const {
        auto* city = dialog<views::CityView>(views::CityView::kScreen);
        if (!city) return nullptr;
        for (const auto& item : city->ui<engine::ui::ListView>("List")->items()) {
            auto* found = dynamic_cast<views::SingleItem*>(item.get());
            if (found && found->type() == type) return found;
        }
        return nullptr;
    }
    // The first button of a dialog's action row (the second with `second`).
    static engine::ui::Button& action(mvc::View& dialog, bool second = false) {
        auto buttons = dialog.ui<views::ListButton>("btnList")->getChildren();
        return *buttons.at(second ? 1 : 0);
    }
    static double bagHolds(const std::string& key) {
        double total = 0;
        for (const mdl::ItemStack& stack : mdl::findBox(mdl::current(), "bag")->things)
            if (stack.key == key) total += stack.amount;
        return total;
    }
};

TEST_F(WorldFlowTest, ADayOutFromHomeToTheForestAndBack) {
    enter(Confirm::StandIn, Wait::StandIn);
    mdl::GameSave& save = mdl::current();
    save.time.hour = 7;
    mdl::completeEvent(save, "map_1");  // the forest's finds and enemies are known
    // The trapper has been dealt with, so that the forest's rows fit the list without scrolling.
    for (const char* met : {"forest_kesh", "forest_kesh_2", "forest_kesh_3"}) mdl::completeEvent(save, met);
    advance(0.5);
    auto* home = mainView<views::HomeView>();
    ASSERT_NE(home, nullptr);

    // Leave home: the map, its one-time warning, and the reveal of the first places.
    tap(*home->ui("btnGo"));
    advance(0.1);
    auto* map = mainView<views::PlaceMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(main->findDialog("Dialog.WarningDialog"), nullptr);
    main->closeDialog("Dialog.WarningDialog");
    for (int second = 0; second < 10; ++second) advance(1);
    ASSERT_FALSE(map->isLocked());
    auto* forest = dynamic_cast<views::PlacePoint*>(map->getPlaceNode("forest"));
    ASSERT_NE(forest, nullptr);
    map->scrollto("forest", true);

    // Travel to the forest.
    tap(*forest->ui("Panel_1"));
    auto* offer = dialog<views::PlaceDescDialog>(views::PlaceDescDialog::kScreen);
    ASSERT_NE(offer, nullptr);
    advance(0.3);
    tap(*offer->ui("btnOK"));
    advance(1.5);
    EXPECT_EQ(save.place.curCity, "forest");
    EXPECT_DOUBLE_EQ(save.time.hour, 8) << "one hour on the road";
    ASSERT_NE(dialog<views::CityView>(views::CityView::kScreen), nullptr);

    // Gather one unit and take it.
    ASSERT_NE(row("resource"), nullptr);
    tap(*row("resource")->ui("Btn"));
    auto* gather = dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen);
    ASSERT_NE(gather, nullptr);
    advance(0.3);
    // The stage's bag stand-in is a plate over the whole screen; the game's panel lies beside.
    main->onBagHide();
    advance(0.3);
    tap(action(*gather));

    advance(1.5);
    ASSERT_FALSE(mdl::findBox(save, "register")->things.empty()) << "the yield waits in the tray";
    const std::string found = mdl::findBox(save, "register")->things.front().key;
    const double before = bagHolds(found);
    tap(action(*gather, true));
    advance(0.2);
    EXPECT_GT(bagHolds(found), before);
    tap(*gather->ui("btnClose"));
    advance(0.5);
    EXPECT_EQ(dialog<views::KaiCaiDialog>(views::KaiCaiDialog::kScreen), nullptr);

    // Talk to the first person: his quest is opened.
    auto* person = row("event");
    ASSERT_NE(person, nullptr);
    const std::string quest = *person->key();
    tap(*person->ui("Btn"));
    advance(0.3);
    EXPECT_TRUE(save.event.value[quest].visited);
    main->closeAllDialog();
    advance(0.5);
    main->showDialog(views::CityView::kScreen);
    advance(0.1);

    // Scavenge.
    ASSERT_NE(row("collect"), nullptr);
    tap(*row("collect")->ui("Btn"));
    auto* scavenge = dialog<views::ShiHuangDialog>(views::ShiHuangDialog::kScreen);
    ASSERT_NE(scavenge, nullptr);
    advance(0.3);
    main->onBagHide();
    advance(0.3);
    tap(action(*scavenge));
    advance(1.5);
    EXPECT_FALSE(mdl::findBox(save, "register")->things.empty());
    tap(action(*scavenge, true));
    advance(0.2);
    tap(*scavenge->ui("btnClose"));
    advance(0.5);

    // Back to the map and home.
    tap(*dialog<views::CityView>(views::CityView::kScreen)->ui("btnClose"));
    advance(3);
    map = mainView<views::PlaceMap>();
    ASSERT_NE(map, nullptr);
    map->scrollto("home", true);
    tap(*dynamic_cast<views::PlacePoint*>(map->getPlaceNode("home"))->ui("Panel_1"));
    auto* back = dialog<views::HomeDescDialog>(views::HomeDescDialog::kScreen);
    ASSERT_NE(back, nullptr);
    advance(0.3);
    tap(*back->ui("btnOK"));
    advance(2);
    EXPECT_EQ(save.place.curCity, "home");
    EXPECT_NE(mainView<views::HomeView>(), nullptr) << "home again";
}

}  // namespace
