/*
 * Draws one map marker from the static data of its key and turns a tap into a travel step. setKey
 * stores the key first, as the name, the badge and the tap all read it from there; the three
 * events then redraw one part each: badge, tint or name. Picture and badge are optional nodes,
 * which lets one class serve both looks.
 */
#include "app/views/Place/PlacePoint.h"

#include "app/controllers/player/Travel.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/Remind.h"
#include "app/views/Dialog/HomeDescDialog.h"
#include "app/views/Dialog/PlaceDescDialog.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

namespace views {

namespace {

// The places offered in the small confirmation, without a goods list.
bool isSpecialPlace(const std::string& key) {
    return key == "home" || key == "market" || key == "fire" || key == "ice" || key == "dunguen";
}

}  // namespace

void PlacePoint::onCreate() {
    addEvent(event::onRefreshPlaceMap, &PlacePoint::onRefreshPlaceMap);
    addEvent(event::onPlayerData, &PlacePoint::onPlayerData);
    addEvent(event::onLanguage, &PlacePoint::onLanguage);
}

void PlacePoint::onEnterView() {
    tint();
}

void PlacePoint::setKey(const std::string& key) {
    key_ = key;
    drawName();
    const staticData::PlaceRow* place = staticData::get().place.find(key);
    if (auto* icon = ui<engine::ui::Image>("Icon"); icon && place && place->icon)
        icon->loadTexture(engine::ui::icons::textureOr("places", key_, *place->icon));
    refreshBadge();
}

void PlacePoint::drawName() {
    const staticData::PlaceRow* place = staticData::get().place.find(key_);
    // An unknown place, or one without a name, shows its raw key.
    lang::setText(ui("Name"), place && place->name ? lang::get(*place->name) : key_);
}

void PlacePoint::refreshBadge() {
    if (auto* badge = ui<Remind>("New")) badge->bind("place", key_);
}

void PlacePoint::tint() {
    auto* icon = ui<engine::ui::Image>("Icon");
    if (!icon) return;
    const mdl::DayPartRef part = mdl::getTimeData(mdl::current());
    // White is the neutral tint: a part of the day without a map colour leaves the picture as
    // drawn.
    const auto colour =
        part.part && part.part->mapColor ? *part.part->mapColor : staticData::Rgb{255, 255, 255};
    icon->setColor(
        {static_cast<uint8_t>(colour.r), static_cast<uint8_t>(colour.g), static_cast<uint8_t>(colour.b)});
}

void PlacePoint::onPoint() {
    // A player already standing here goes straight in: no dialog, and no tap event in the
    // statistics.
    if (mdl::current().place.curCity == key_) {
        ctr::player::gotoCity(key_);
        return;
    }
    ctr::statistics::onEvent("PlacePoint:onPoint_" + key_);
    auto* host = ctr::screens::host();
    if (!host) return;
    const char* screen = isSpecialPlace(key_) ? HomeDescDialog::kScreen : PlaceDescDialog::kScreen;
    // The cast to TravelDialog lets one setKey call serve either screen; if no such dialog comes
    // back, nothing more happens.
    if (auto* dialog = dynamic_cast<TravelDialog*>(host->showDialog(screen).get())) dialog->setKey(key_);
}

}  // namespace views
