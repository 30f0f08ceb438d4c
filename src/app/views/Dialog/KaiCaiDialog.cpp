/*
 * Shows a gathering spot and accepts the gathering when cost and stock allow it. setKey stores the
 * key and the spot and then runs languagePass, which writes the texts and ends in refreshParts for
 * the values that depend on the save: cost, units left and button state. Until a spot is set, only
 * the fixed captions are written and OK does nothing. onOK repeats the tests of refreshParts
 * against the current save before it calls accept().
 */
#include "app/views/Dialog/KaiCaiDialog.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Gathering.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Home/UiText.h"

namespace views {

KaiCaiDialog& KaiCaiDialog::setKey(const std::string& key, const staticData::Spot& spot) {
    key_ = key;
    spot_ = spot;
    languagePass();
    return *this;
}

// The pool is looked up in the city the save currently names; a missing place, resource table or
// entry for the key counts as 0 units.
double KaiCaiDialog::unitsLeft() const {
    const mdl::GameSave& save = mdl::current();
    auto place = save.place.places.find(save.place.curCity);
    if (place == save.place.places.end() || !place->second.resource) return 0;
    auto pool = place->second.resource->find(key_);
    return pool == place->second.resource->end() ? 0 : pool->second.amount;
}

void KaiCaiDialog::languagePass() {
    lang::setText(ui("Text_2_0"), uiText("total"));
    lang::setText(ui("Text_2_0_1"), uiText("take"));
    lang::setText(ui("Text_2_0_0"), uiText("grow"));
    lang::setText(ui("Text_2_0_2"), uiText("need"));
    lang::setText(ui("Text_2_0_2_0"), uiText("time"));
    if (!spot_) return;
    // A spot without a name shows its key instead.
    lang::setText(ui("Text_13"), spot_->name ? lang::get(*spot_->name) : key_);
    if (auto* yield = ui<customNodes::RichText>("ItemGet"))
        yield->setString(mdl::getReceiveStr(spot_->things));
    lang::setText(ui("GrowSpeed"),
                  staticData::getCircleDesc(staticData::get(), spot_->circle.value_or(0), lang::current()));
    lang::setText(ui("Time"), mdl::numberText(ctr::player::resourceHours(*spot_)));
    refreshParts();
}

void KaiCaiDialog::refreshParts() {
    if (!spot_) return;
    if (auto* cost = ui<customNodes::RichText>("Require"))
        cost->setString(mdl::getRequireStr(mdl::current(), ctr::player::resourceCost(*spot_)));
    lang::setText(ui("Amount"), mdl::numberText(unitsLeft()));
    // Both tests must pass: units left with an unmet cost, or a met cost with 0 units, gives
    // false.
    const bool canAct =
        unitsLeft() > 0 && mdl::checkRequire(mdl::current(), ctr::player::resourceCost(*spot_)) > 0;
    refreshButtons(spot_->action ? lang::Text(*spot_->action) : lang::Text(key_), canAct);
}

void KaiCaiDialog::onOK() {
    if (!spot_) return;
    ctr::statistics::onEvent("KaiCaiDialog:onOK_" + key_);
    // The cost tested is the one shown and charged; a missing tool is named.
    const staticData::RequireList cost = ctr::player::resourceCost(*spot_);
    // Cost is tested before stock, so when both fall short the player is told about the cost only.
    if (mdl::checkRequire(mdl::current(), cost) == 0) {
        if (const std::optional<std::string> tool = ctr::player::missingTool(cost)) {
            ctr::notice::pushMessage(ctr::notice::toolText(*tool));
        } else {
            ctr::notice::pushMessageKey("notenough");
        }
        return;
    }
    if (unitsLeft() <= 0) {
        ctr::notice::pushMessageKey("resourcenotenough");
        return;
    }
    accept();
}

// Records the tap under the spot's key, then leaves the rest to the base class.
void KaiCaiDialog::onGet() {
    ctr::statistics::onEvent("KaiCaiDialog:onGet_" + key_);
    TrayDialog::onGet();
}

}  // namespace views
