/*
 * Draws one production slot and lets a tap collect from it. Binding the cell, an item change and a
 * language change all lead to `showSlot`, which first offers the previously shown yield to the fly
 * effect and then rereads the save. The remembered key and sequence number link one draw to the
 * next.
 */
#include "app/views/Bag/ProductItem.h"

#include <algorithm>

#include "app/controllers/effect/Effect.h"
#include "app/controllers/player/Production.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Production.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/CellLook.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "packages/mvc/AppBase.h"

namespace views {

void ProductItem::onCreate() {
    addEvent(event::onItemChange, &ProductItem::onItemChange);
    addEvent(event::onLanguage, &ProductItem::onLanguage);
}

void ProductItem::setPos(const std::string& building, int pos) {
    building_ = building;
    pos_ = pos;
    showSlot();
}

// No value hides the bar and leaves its old percent in place.
void ProductItem::showBar(std::optional<double> percent) {
    if (auto* bar = ui("LayProgress")) bar->setVisible(percent.has_value());
    if (auto* progress = ui<engine::ui::LoadingBar>("pbDurable"); progress && percent)
        progress->setPercent(static_cast<float>(*percent));
}

void ProductItem::showSlot() {
    if (noRefresh_) return;
    // Before rereading: a yield of this slot that just went into the bag flies there.
    if (key_ && seq_ != 0)
        ctr::effect::moveItem({*key_, seq_, this, [this]() -> engine::Node::Ptr {
                                   auto copy = clone();
                                   return copy ? copy->nodePtr() : nullptr;
                               }});
    const mdl::ProductSlot* slot = pos_ > 0 ? mdl::getProductItem(mdl::current(), building_, pos_) : nullptr;
    if (!slot) {
        lang::setText(ui("Name"), "");
        lang::setText(ui("Num"), "");
        if (auto* filled = ui("Image_6")) filled->setVisible(false);
        showBar(std::nullopt);
        return;
    }
    key_ = slot->key;
    seq_ = slot->seq.value_or(0);
    if (auto* filled = ui("Image_6")) filled->setVisible(true);
    const std::string desc = slot->data.desc ? lang::get(*slot->data.desc) : std::string();
    // Readiness is tested before the type, so a ready trap or a ready crop in winter shows its
    // yield rather than its waiting text.
    if (slot->over) {
        lang::setText(ui("Name"), itemName(slot->getKey.value_or("")));
        lang::setText(ui("Num"), uiText("action"));
        showBar(std::nullopt);
        return;
    }
    const double max = slot->data.timeMax.value_or(0);
    // A time of 3 out of 12 gives 25, and 15 out of 12 is capped at 100. A missing or zero maximum
    // gives 0 instead of a division by zero.
    const double progress = max > 0 ? std::min(100.0, 100 * slot->time.value_or(0) / max) : 0;
    if (slot->type == "trap") {
        lang::setText(ui("Name"), uiText("bait"));
        lang::setText(ui("Num"), desc);
        // A crop in winter shows a note in place of its progress bar.
        showBar(std::nullopt);
    } else if (slot->type == "crop" && mdl::current().time.season == "winter") {
        const auto& winter = staticData::get().value.wellInWinter;
        lang::setText(ui("Name"), desc);
        lang::setText(ui("Num"), winter ? lang::get(*winter) : std::string());
        showBar(std::nullopt);
    } else {
        lang::setText(ui("Name"), desc);
        lang::setText(ui("Num"), "");
        showBar(progress);
    }
}

std::shared_ptr<ProductItem> ProductItem::clone() {
    auto copy = getApp().createViewAs<ProductItem>(kScreen);
    if (!copy) return nullptr;
    // The copy has no slot of its own (`pos_` stays -1), so without this flag the next item or
    // language change would blank it.
    copy->noRefresh_ = true;
    copyCellLook(*this, *copy);
    return copy;
}

void ProductItem::onClick() {
    // Until `setPos` has run the position is -1, and a tap does nothing.
    if (pos_ > 0) ctr::player::getProductItem(building_, pos_);
}

}  // namespace views
