/*
 * Shows one bait's cost, chance and catch from its trap record and sets a trap with it on a tap.
 * The record is looked up by key_ at each use, so setKey has to come before the row enters; with
 * an unknown key the texts stay untouched and a tap does nothing. Brightness is worked out on
 * entry alone, while a tap checks the cost afresh.
 */
#include "app/views/Trap/TrapItem.h"

#include <cmath>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Production.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

const staticData::TrapRow* rowOf(const std::string& key) {
    return staticData::get().trap.find(key);
}

}  // namespace

std::string TrapItem::chanceText(double chance) {
    // The small addend makes up for rounding in the product: 0.29 * 100 comes out just below 29
    // and floor alone would give 28%. True fractions are still cut, so 0.125 gives 12%.
    return std::to_string(static_cast<long long>(std::floor(chance * 100 + 1e-9))) + "%";
}

void TrapItem::setKey(const std::string& bait) {
    key_ = bait;
}

void TrapItem::onEnterView() {
    languagePass();
    if (const staticData::TrapRow* row = rowOf(key_))
        if (auto* btn = ui<engine::ui::Button>("Btn"))
            btn->setBright(mdl::checkRequireAll(mdl::current(), row->require) > 0);
}

void TrapItem::languagePass() {
    const staticData::TrapRow* row = rowOf(key_);
    if (!row) return;
    if (row->desc) lang::setText(ui("Name"), *row->desc);
    if (auto* cost = ui<customNodes::RichText>("Require"))
        cost->setString(mdl::getRequireStrAllHome(mdl::current(), row->require));
    // A record without a chance is written as 0%.
    lang::setText(ui("Chance"), chanceText(row->chance.value_or(0)));
    if (auto* catches = ui<customNodes::RichText>("ItemGet"))
        catches->setString(mdl::getReceiveStr(row->itemGet));
}

void TrapItem::onClick() {
    const staticData::TrapRow* row = rowOf(key_);
    if (!row) return;
    if (mdl::checkRequireAll(mdl::current(), row->require) > 0) {
        ctr::player::addTrap(key_);
    } else {
        ctr::notice::pushMessageKey("notenough");
    }
}

}  // namespace views
