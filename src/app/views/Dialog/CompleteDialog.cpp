/*
 * Draws a production order for one product and tests it again when it is confirmed. setKey stores
 * the product and workshop, then buildData works out the largest quantity and gives it to the
 * picker, whose listener leads to onChangeValue for the needs, hours and button. Item and build
 * events come back in at buildData. The quantity kept in num_ is the one onOK tests and hands to
 * the listener; no items are taken here.
 */
#include "app/views/Dialog/CompleteDialog.h"

#include <algorithm>

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/ItemProperties.h"
#include "app/views/Dialog/LayerFit.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

const staticData::RecipeRow* recipeOf(ctr::player::Workshop workshop, const std::string& key) {
    const staticData::Registry& data = staticData::get();
    switch (workshop) {
        case ctr::player::Workshop::Alchemy:
            return data.alchemy.find(key);
        case ctr::player::Workshop::Magic:
            return data.magic.find(key);
        case ctr::player::Workshop::Make:
            return data.make.find(key);
        default:
            return nullptr;
    }
}

// An unknown key or a recipe without needs gives the shared empty list. It is static, so the
// returned reference stays valid after the call.
const staticData::RequireList& needsOf(const staticData::RecipeRow* row) {
    static const staticData::RequireList none;
    return row && row->require ? *row->require : none;
}

// Bounds the count before narrowing it: -3 becomes 0, and 5,000,000,000 becomes 1,073,741,824
// instead of a value that does not fit an int.
int clampToInt(int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, 0, 1 << 30));
}

}  // namespace

void CompleteDialog::onCreate() {
    addEvent(event::onBuildData, &CompleteDialog::onBuildData);
    addEvent(event::onItemChange, &CompleteDialog::onItemChange);
}

void CompleteDialog::onEnterView() {
    fitToLayer(*this);
    languagePass();
}

CompleteDialog& CompleteDialog::setKey(const std::string& key, ctr::player::Workshop workshop) {
    key_ = key;
    workshop_ = workshop;
    if (auto* picker = ui<NumUpDown>("Num")) {
        // Installed before setValue, so a change the picker reports for the first value already
        // reaches onChangeValue.
        picker->setChangeValueListener([this](int value) -> std::optional<int> {
            onChangeValue(value);
            return std::nullopt;
        });
        picker->setValue(1);
    }
    // Comes last because it leads to buildData, which needs the key, the workshop and the picker's
    // listener in place.
    languagePass();
    return *this;
}

CompleteDialog& CompleteDialog::setOKListener(std::function<void(int)> listener) {
    okListener_ = std::move(listener);
    return *this;
}

void CompleteDialog::languagePass() {
    lang::setText(ui("Numtxt"), uiText("num"));
    lang::setText(ui("Text_2_0"), uiText("need"));
    lang::setText(ui("Text_3"), uiText("time"));
    lang::setText(ui("TypeDesc"), uiText("itemtype"));
    lang::setText(ui("effect"), uiText("effect"));
    if (!key_) return;
    showItemTitle(*this, *key_);
    buildData();
}

void CompleteDialog::buildData() {
    if (!key_) return;
    const mdl::GameSave& save = mdl::current();
    // A stacking product is limited by its needs, any other by free slots: a bag of size 20
    // holding 17 things gives 3, and a full or absent bag gives 0. The slot figure says nothing
    // about the needs, which are tested per quantity.
    if (mdl::checkOverlaying(*key_)) {
        maxNum_ = clampToInt(mdl::checkRequireAll(save, needsOf(recipeOf(workshop_, *key_))));
    } else {
        const mdl::ItemBox* bag = mdl::findBox(save, "bag");
        maxNum_ = bag ? std::max(0, bag->size - static_cast<int>(bag->things.size())) : 0;
    }
    lang::setText(ui("Type"), itemTypeCaption(*key_));
    const staticData::ItemRow* item = staticData::get().item.find(*key_);
    const double durable = item ? item->durable.value_or(0) : 0;
    fillItemProperties(ui("TableView"), *key_, durable, durable);
    if (auto* picker = ui<NumUpDown>("Num")) {
        picker->setMaxValue(maxNum_);
    } else {
        // Without a picker there is no listener to redraw the rest, so the stored quantity is
        // drawn directly.
        onChangeValue(num_);
    }
}

void CompleteDialog::onChangeValue(int value) {
    num_ = value;
    if (!key_) return;
    mdl::GameSave& save = mdl::current();
    const staticData::RequireList& needs = needsOf(recipeOf(workshop_, *key_));
    if (auto* require = ui<customNodes::RichText>("Require"))
        require->setString(mdl::getRequireStrAllHome(save, needs, value));
    // The quantity goes into chargedHours, so the result is not multiplied again here; no result
    // reads as 0 hours.
    const double hours = ctr::player::chargedHours(save, workshop_, *key_, value).value_or(0);
    lang::setText(ui("Time"), tenthsText(hours) + " " + uiText("hourDesc"));
    auto* ok = ui<engine::ui::Button>("btnOK");
    // Dimmed while the order cannot go ahead: its needs short, or no room in the bag for it.
    const bool fits = mdl::checkAddItemList(save, "bag", {{*key_, static_cast<double>(value)}});
    showPayable(ok, fits && mdl::checkRequireAll(save, needs, value) > 0, true);
    lang::setText(ok, uiText("product"));
}

void CompleteDialog::onOK() {
    if (!key_) return;
    const mdl::GameSave& save = mdl::current();
    // The whole order must find room: non-stacking goods take a slot each, and the bag may have
    // filled since the maximum was drawn.
    if (!mdl::checkAddItemList(save, "bag", {{*key_, static_cast<double>(num_)}})) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    // A maximum taken from free slots can exceed what can be paid, so the needs of the chosen
    // quantity are tested here too.
    if (mdl::checkRequireAll(save, needsOf(recipeOf(workshop_, *key_)), num_) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    if (okListener_) okListener_(num_);
}

}  // namespace views
