/*
 * Prepares a running game in which the world map and the place screen can be opened and inspected.
 * SetUp hands the screen list and the placed views to the home stage before that stage starts,
 * then installs the rules that the badges and quest marks ask; TearDown clears the quest query
 * before the home stage goes down. The helpers all work on the one `game` the base owns: arriveAt
 * writes the save first and opens the screen last, while map only looks at whatever main view is
 * current.
 */
#include "WorldStage.h"

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/questicon/QuestIcon.h"
#include "app/controllers/remind/Rules.h"
#include "app/init/Screens.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Common/ItemList.h"
#include "app/views/Common/ItemList_Place.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "app/views/Dialog/ShiHuangDialog.h"
#include "app/views/Place/CityTitle.h"
#include "app/views/Place/CityView.h"
#include "app/views/Place/MarketItem.h"
#include "app/views/Place/MarketView.h"
#include "app/views/Place/PlaceEye.h"
#include "app/views/Place/PlaceMap.h"
#include "app/views/Place/PlaceMe.h"
#include "app/views/Place/PlacePoint.h"
#include "app/views/Place/SingleItem.h"
#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"
#include "support/game/FakeFightScreen.h"

namespace world_test {

void registerWorldScreens(mvc::ViewRegistry& registry) {
    app::addHomeScreens(registry);
    // The driver's stand-ins hold these names; the front root wins over them.
    const std::string front = std::string(game_support::kFrontViews) + ".";
    registry.add<views::CityView>(front + "Place.CityView")
        .add<views::KaiCaiDialog>(front + "Dialog.KaiCaiDialog")
        .add<views::ShiHuangDialog>(front + "Dialog.ShiHuangDialog");
    registry.add<views::PlaceMap>("app.views.Place.PlaceMap")
        .add<views::PlacePoint>("app.views.Place.PlacePoint")
        .add<views::PlaceMe>("app.views.Place.PlaceMe")
        .add<views::PlaceEye>("app.views.Place.PlaceEye")
        .add<views::SingleItem>("app.views.Place.SingleItem")
        .add<views::MarketView>("app.views.Place.MarketView")
        .add<views::MarketItem>("app.views.Place.MarketItem")
        .add<views::CityTitle>("app.views.Place.CityTitle")
        .add<views::PlaceDescDialog>("app.views.Dialog.PlaceDescDialog")
        .add<views::HomeDescDialog>("app.views.Dialog.HomeDescDialog")
        .add<views::Remind>("app.views.Common.Remind")
        .add<views::QuestIcon>("app.views.Common.QuestIcon")
        .add<views::ListButton>("app.views.Common.ListButton")
        .add<views::ItemGetList>("app.views.Common.ItemGetList")
        .add<views::ItemList>("app.views.Common.ItemList")
        .add<views::ItemList_Place>("app.views.Common.ItemList_Place")
        .add<views::BagItem>("app.views.Bag.BagItem");
    for (const char* screen : {"Dialog.WarningDialog", "Equip.EquipView", "Memory.MemoryView"})
        registry.add<game_support::FakeDialog>(std::string("app.views.") + screen);
}

void WorldStage::SetUp() {
    // Both fields are filled before the base SetUp runs, so they are in place while it builds the
    // stage.
    stageScreens = &registerWorldScreens;
    placedViews = {ctr::player::kHomeView, ctr::player::kPlaceMap};
    HomeStage::SetUp();
    // As at start-up: the badges follow the reminder rules.
    ctr::remind::installRules<views::Remind>(views::setRemindRule);
    // The query is set through a free function and not held by the fixture, so it would outlast
    // the test if TearDown did not replace it.
    ctr::questicon::installQuery<views::QuestFlags>(views::setQuestQuery);
}

void WorldStage::TearDown() {
    views::setQuestQuery({});
    HomeStage::TearDown();
}

views::PlaceMap* WorldStage::map() const {
    // The cast gives null for a main view of another type, which is how a test can tell that the
    // map is not the view shown.
    return dynamic_cast<views::PlaceMap*>(mainView());
}

void WorldStage::arriveAt(const std::string& place) {
    mdl::GameSave& save = game->save();
    save.place.curCity = place;
    save.place.curPos = "branch";
    // The place counts as visited before the screen opens, and the position is "branch" whichever
    // place is asked for.
    save.place.places[place].visited = true;
    game->scene().showDialog(ctr::player::kCityView);
}

std::string WorldStage::message(const std::string& key) {
    const lang::LangText* text = staticData::get().value.message.find(key);
    // A key that the table lacks comes back unchanged, so an expected toast with a misspelt key
    // shows that key in the failure output.
    return text ? lang::get(*text) : key;
}

}  // namespace world_test
