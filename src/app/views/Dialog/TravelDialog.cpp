/*
 * Fills the shared part of the travel confirmations from the place's key and starts the journey.
 * fill computes the hours and keeps them in routetime_, which also decides whether btnOK shows and
 * whether go() acts.
 */
#include "app/views/Dialog/TravelDialog.h"

#include "app/controllers/player/Travel.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

void TravelDialog::onCreate() {
    addEvent(event::onLanguage, &TravelDialog::onLanguage);
}

void TravelDialog::onEnterView() {
    if (engine::Node* layer = parent()) {
        // The size must be taken from the parent before doLayout places the nodes by it.
        setContentSize(layer->contentSize());
        doLayout();
    }
}

void TravelDialog::setKey(const std::string& key) {
    key_ = key;
    fill();
}

void TravelDialog::fill() {
    const staticData::PlaceRow* place = staticData::get().place.find(key_);
    // An unknown or unnamed place shows its key.
    lang::setText(ui("Text_13"), place && place->name ? lang::get(*place->name) : key_);
    lang::setText(ui("Desc"), place && place->desc ? lang::get(*place->desc) : std::string());
    lang::setText(ui("btnOK"), uiText(key_ == "home" ? "gohome" : "go"));
    routetime_ = ctr::player::travelHours(key_);
    if (routetime_) {
        std::string sentence = uiText("spendtime");
        const std::size_t slot = sentence.find("%s");
        // Two characters, the length of "%s", are replaced; a sentence without the slot is shown
        // as it is.
        if (slot != std::string::npos) sentence.replace(slot, 2, hoursText(*routetime_));
        lang::setText(ui("time_0"), sentence);
    } else {
        lang::setText(ui("time_0"), uiText("noroute"));
    }
    // Without a route the rules would refuse the journey: no Go to press.
    if (auto* ok = ui<engine::ui::Button>("btnOK")) ok->setVisible(routetime_.has_value());
    fillOwn();
}

bool TravelDialog::go() {
    if (leaving_ || !routetime_) return false;
    // Read before gotoCity, so a journey already under way is not taken for a new one. Standing in
    // the chosen city afterwards also counts as success.
    const bool wasTravelling = ctr::player::isTravelling();
    ctr::player::gotoCity(key_);
    return !wasTravelling && (ctr::player::isTravelling() || key_ == mdl::current().place.curCity);
}

void TravelDialog::leave() {
    if (leaving_) return;
    // Also makes go() refuse further taps during the fade.
    leaving_ = true;
    util::playClose(*this);
}

}  // namespace views
