/*
 * Shows what can still be gathered at one place, what a search costs and how long it takes. Keying
 * fixes the place and fills everything through languagePass, which ends in refreshParts for the
 * parts that depend on the save. OK tests finds and cost again before it calls accept.
 */
#include "app/views/Dialog/ShiHuangDialog.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Gathering.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"

namespace views {

namespace {

// Null when the save has no entry for the place or the entry holds no list. The pointer leads into
// the live save, so fetch it anew rather than keeping it.
const staticData::RequireList* findsOf(const std::string& place) {
    const mdl::GameSave& save = mdl::current();
    auto state = save.place.places.find(place);
    return state == save.place.places.end() || !state->second.things ? nullptr : &*state->second.things;
}

}  // namespace

ShiHuangDialog& ShiHuangDialog::setKey(const std::string& key) {
    key_ = key;
    // The place is remembered here, so later refreshes stay with it even if the current city
    // changes.
    place_ = mdl::current().place.curCity;
    languagePass();
    return *this;
}

double ShiHuangDialog::findsLeft() const {
    double total = 0;
    if (const staticData::RequireList* finds = findsOf(place_)) {
        // Negative amounts count as zero: finds of 3, -1 and 2 give 5, not 4.
        for (const staticData::Amount& find : *finds) total += find.amount > 0 ? find.amount : 0;
    }
    return total;
}

void ShiHuangDialog::languagePass() {
    const staticData::PlaceRow* place = staticData::get().place.find(place_);
    lang::setText(ui("Text_13"),
                  place && place->titleName ? lang::get(*place->titleName) : uiText("collect"));
    lang::setText(ui("Text_2"), uiText("need"));
    lang::setText(ui("Text_2_1"), uiText("time"));
    lang::setText(ui("collect"), uiText("collectget"));
    const double hours = staticData::get().value.player.collectTimeNeed.value_or(0);
    lang::setText(ui("Time"), mdl::numberText(hours) + " " + uiText("hourDesc"));
    if (place) refreshParts();
}

void ShiHuangDialog::refreshParts() {
    const staticData::PlaceRow* place = staticData::get().place.find(place_);
    if (!place) return;
    mdl::GameSave& save = mdl::current();
    if (auto* cost = ui<customNodes::RichText>("Require"))
        cost->setString(mdl::getRequireStrAllOutside(save, ctr::player::scavengeCost(*place)));
    const staticData::RequireList* finds = findsOf(place_);
    util::fillTableView(ui("tvRichText"), finds ? mdl::getReceiveTypeStr(*finds) : std::string(), true);
    // The flag needs both something left to find and a cost that can be paid at least once.
    refreshButtons(uiText("collect"),
                   findsLeft() > 0 && mdl::checkRequire(save, ctr::player::scavengeCost(*place)) > 0);
}

void ShiHuangDialog::onOK() {
    const staticData::PlaceRow* place = staticData::get().place.find(place_);
    if (!place) return;
    // Tested before the cost, so an exhausted place is reported as such even when the player could
    // not pay either.
    if (findsLeft() <= 0) {
        ctr::notice::pushMessageKey("shihuangnotenough");
        return;
    }
    if (mdl::checkRequire(mdl::current(), ctr::player::scavengeCost(*place)) == 0) {
        ctr::notice::pushMessageKey("neednotenough");
        return;
    }
    accept();
}

}  // namespace views
