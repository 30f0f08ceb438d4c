/*
 * Registers the classes behind the map, city and market views and four related dialogs, so that
 * they can be created by module name.
 */
#include "app/init/Screens.h"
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

namespace app {

void addWorldScreens(mvc::ViewRegistry& registry) {
    // The part of the name after "app.views." follows the folder of the header, Place or Dialog,
    // and not the area of the game, which is why the dialogs at the end carry another prefix.
    registry.add<views::PlaceMap>("app.views.Place.PlaceMap")
        .add<views::PlacePoint>("app.views.Place.PlacePoint")
        .add<views::PlaceMe>("app.views.Place.PlaceMe")
        .add<views::PlaceEye>("app.views.Place.PlaceEye")
        .add<views::CityView>("app.views.Place.CityView")
        .add<views::SingleItem>("app.views.Place.SingleItem")
        .add<views::MarketView>("app.views.Place.MarketView")
        .add<views::MarketItem>("app.views.Place.MarketItem")
        .add<views::CityTitle>("app.views.Place.CityTitle")
        .add<views::KaiCaiDialog>("app.views.Dialog.KaiCaiDialog")
        .add<views::ShiHuangDialog>("app.views.Dialog.ShiHuangDialog")
        .add<views::PlaceDescDialog>("app.views.Dialog.PlaceDescDialog")
        .add<views::HomeDescDialog>("app.views.Dialog.HomeDescDialog");
}

}  // namespace app
