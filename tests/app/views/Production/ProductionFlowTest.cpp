// A new game played through the real screens by touches: at home the hero
// builds the workshops at their tiles, cooks a dish at the fire pit, makes a tool at the tool table, learns a
// research at the mural, and plants and harvests a crop at the farm. The wait
// overlay is a stand-in that lets the hours pass on the virtual clock.

#include "CustomNodes/TableView.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/scenes/MainScene.h"
#include "app/util/event.h"
#include "app/views/Bag/ProductItem.h"
#include "app/views/Cook/CookItem.h"
#include "app/views/Crop/SlotItem.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"
#include "app/views/Make/RecipeItem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "support/game/FakeDialogs.h"
#include "support/screens/FlowStage.h"

namespace {

using flow_test::kFade;

class ProductionFlowTest : public flow_test::FlowStage {
protected:
    static void tapNode(const mvc::View& view, const char* name) {
        auto* node = const_cast<mvc::View&>(view).ui(name);
        ASSERT_NE(node, nullptr) << name;
        tapAt(centreOf(*node));
    }
    // A new hero from the name entry to home.
    void newHero() {
        nameAndChooseProfession("Ann");
        if (HasFatalFailure()) return;
        advance(kFade);
        // The opening story: a tap uncovers it, a second fades it out over a second.
        ASSERT_NE(dialog<mvc::View>("Dialog.DaiRuDialog"), nullptr);
        tapAt({540, 960});
        tapAt({540, 960});
        advance(1 + kFade);
    }
    static views::HomeItem* tile(const std::string& key) {
        auto* scene = util::getScene();
        auto* main = scene ? scene->ui("Main") : nullptr;
        if (!main) return nullptr;
        for (const auto& child : main->children()) {
            auto* home = dynamic_cast<views::HomeView*>(child.get());
            engine::Node* layer = home ? home->ui("Build") : nullptr;
            if (!layer) continue;
            for (const auto& item : layer->children())
                if (auto* t = dynamic_cast<views::HomeItem*>(item.get()); t && t->key() == key) return t;
        }
        return nullptr;
    }
    // Taps a building's tile and answers the screen it opened.
    static mvc::View* enter(const std::string& building, const std::string& screen) {
        views::HomeItem* t = tile(building);
        EXPECT_NE(t, nullptr) << building;
        if (!t) return nullptr;
        tapAt(centreOf(*t->ui("Btn")));
        advance(0.1);
        return dialog<mvc::View>(screen);
    }
    template <class Row>
    static Row* rowOf(mvc::View& screen, const std::string& list, const std::function<bool(Row&)>& pick) {
        auto* node = screen.ui<engine::ui::ListView>(list);
        if (!node) return nullptr;
        for (const auto& item : node->items())
            if (auto* row = dynamic_cast<Row*>(item.get()); row && pick(*row)) return row;
        return nullptr;
    }
    // Builds a building through its tile's build confirmation, its cost given first.
    static void buildAtTile(const std::string& key) {
        for (const auto& cost : staticData::get().building.find(key)->require) give(cost.key, cost.amount);
        event::dispatch(event::onItemChange);
        views::HomeItem* t = tile(key);
        ASSERT_NE(t, nullptr) << key;
        tapAt(centreOf(*t->ui("Btn")));
        advance(kFade);
        mvc::View* confirm = dialog<mvc::View>("Dialog.BuildInformation");
        ASSERT_NE(confirm, nullptr) << key;
        tapNode(*confirm, "btnBuild");
        advance(1.5);
        EXPECT_TRUE(mdl::current().building[key].own.value_or(false)) << key;
    }
    // Taps a row, then OK in the confirm it opened, and lets the hours pass.
    static void confirm(engine::Node& rowButton, const std::string& screen) {
        tapAt(centreOf(rowButton));
        advance(kFade);
        mvc::View* shown = dialog<mvc::View>(screen);
        ASSERT_NE(shown, nullptr) << screen;
        tapNode(*shown, "btnOK");
        advance(1.5);
    }
    static void close(mvc::View& screen) {
        tapNode(screen, "btnClose");
        advance(kFade);
    }
    static double held(const std::string& item) {
        const auto found = mdl::getItem(mdl::current(), "bag", item);
        return found ? found->stack->amount : 0;
    }
    static void give(const std::string& item, double amount) {
        mdl::addItem(mdl::current(), "bag", item, amount);
    }
};

TEST_F(ProductionFlowTest, CookMakeResearchAndFarmFromANewGame) {
    makeGame(
        [](mvc::ViewRegistry& screens) { screens.add<game_support::FakeWait>("test.Dialog.WaitDialog"); });
    app->enterScene("CoverScene");
    tapNode(*sceneAs<mvc::View>(), "btnContinue");
    ASSERT_NE(sceneAs<scenes::MainScene>(), nullptr);
    newHero();
    mdl::GameSave& save = mdl::current();
    // The workshops, each built at its tile.
    for (const char* building :
         {"cooker", "sleepPlace", "bigBox", "makeTable", "scienceTable", "toilet", "farm"})
        buildAtTile(building);

    // The fire pit: bread of wheat and water.
    give("wheat", 2);
    give("water", 12);
    mvc::View* fire = enter("cooker", "Cook.CookView");
    ASSERT_NE(fire, nullptr);
    auto* bread = rowOf<views::CookItem>(*fire, "lvContent",
                                         [](views::CookItem& r) { return r.recipe().name == "bread"; });
    ASSERT_NE(bread, nullptr);
    confirm(*bread->ui("Btn"), "Dialog.CookDialog");
    EXPECT_EQ(held("bread"), 1);
    EXPECT_TRUE(bread->ui("imgDone")->isVisible());
    close(*fire);

    // The tool table: an axe.
    give("wood", 10);
    give("iron", 10);
    mvc::View* tools = enter("makeTable", "Make.MakeView");
    ASSERT_NE(tools, nullptr);
    advance(0.5);
    auto* axe =
        rowOf<views::RecipeItem>(*tools, "List", [](views::RecipeItem& r) { return r.key() == "axe"; });
    ASSERT_NE(axe, nullptr);
    confirm(*axe->ui("Btn"), "Dialog.CompleteDialog");
    EXPECT_EQ(held("axe"), 1);
    close(*dialog<mvc::View>("Dialog.CompleteDialog"));
    close(*tools);

    // The mural: the first map research.
    mvc::View* mural = enter("scienceTable", "Science.ScienceView");
    ASSERT_NE(mural, nullptr);
    advance(1);
    auto* first = rowOf<views::RecipeItem>(*mural, "List", [](views::RecipeItem&) { return true; });
    ASSERT_NE(first, nullptr);
    const std::string research = first->key();
    for (const auto& need : *staticData::get().science.find(research)->require) give(need.key, need.amount);
    confirm(*first->ui("Btn"), "Dialog.CompleteDialog1");
    EXPECT_TRUE(mdl::checkScience(save, research));
    close(*mural);

    // The farm: wheat planted, grown and harvested.
    give("fertilizer", 2);
    give("seed", 5);
    give("hoe", 1);
    mvc::View* farm = enter("farm", "Crop.CropView");
    ASSERT_NE(farm, nullptr);
    auto* wheat =
        rowOf<views::SlotItem>(*farm, "List", [](views::SlotItem& r) { return r.key() == "wheatCrop"; });
    ASSERT_NE(wheat, nullptr);
    tapAt(centreOf(*wheat->ui("Btn")));
    advance(1.5);
    ASSERT_EQ(save.building["farm"].list->size(), 1u);
    // Two days pass (the bed belongs to the living screens): the wheat ripens.
    mdl::productCrop(save, 48);
    event::dispatch(event::onItemChange);
    const double before = held("wheat");
    auto* cell = dynamic_cast<views::ProductItem*>(
        dynamic_cast<customNodes::TablePages*>(farm->ui("Box"))->items().front().get());
    tapAt(centreOf(*cell->ui("Panel_1")));
    advance(0.5);
    EXPECT_EQ(held("wheat"), before + 12);
    EXPECT_TRUE(save.building["farm"].list->empty());
    close(*farm);
}

}  // namespace
