/*
 * Lets the player choose how many servings of a two-ingredient recipe to cook. setKey stores the
 * recipe and limits the picker; the picker's listener, item changes and language changes all lead
 * to refresh, which redraws cells, hours and button for one count. canCook decides the button's
 * look, while onOK makes the same two tests one by one so that it can say which failed, then cooks
 * and closes.
 */
#include "app/views/Dialog/CookDialog.h"

#include <algorithm>
#include <cstdio>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Production.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/LayerFit.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// Same order as the keys in refresh: 0 and 1 are the ingredients, whose counts can turn red, and 2
// is the dish, whose count never does.
constexpr const char* kCells[] = {"ndItem1", "ndItem2", "ndItemGet"};
// A cell's count: the item cell's own green while held, the requirement lines' red while short.
constexpr engine::Color3B kHeldCount{51, 255, 10};
constexpr engine::Color3B kShortCount{255, 2, 2};

// Hours with exactly one decimal: n servings' hours are rounded once, after multiplying, so
// three servings may read other than three times one.
std::string oneDecimal(double hours) {
    // For example, 0.74 hours reads 0.7, while 2.22 hours for three such servings reads 2.2, not
    // 2.1.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", hours);
    return text;
}

}  // namespace

void CookDialog::onCreate() {
    addEvent(event::onLanguage, &CookDialog::onLanguage);
    addEvent(event::onItemChange, &CookDialog::onItemChange);
}

void CookDialog::onEnterView() {
    fitToLayer(*this);
    languagePass();
}

void CookDialog::setKey(const CookRecipe& recipe) {
    recipe_ = recipe;
    confirmed_ = false;
    if (auto* picker = ui<NumUpDown>("ndNumAddDec")) {
        // The cap is applied while the count is still a long long; cast first, a count above the
        // int range would already be spoiled.
        picker->setMaxValue(static_cast<int>(std::min<long long>(recipe.count, 1 << 30)));
    }
    // Called directly, so the new recipe is drawn even when the new maximum leaves the picker's
    // value as it was.
    refresh(servings());
}

int CookDialog::servings() const {
    const auto* picker = ui<NumUpDown>("ndNumAddDec");
    return picker ? picker->getValue() : 1;
}

void CookDialog::languagePass() {
    if (auto* picker = ui<NumUpDown>("ndNumAddDec")) {
        picker->setChangeValueListener([this](int value) -> std::optional<int> {
            refresh(value);
            return std::nullopt;
        });
    }
    lang::setText(ui("time"), uiText("time"));
    lang::setText(ui("btnOK"), uiText("product"));
    refresh(servings());
}

void CookDialog::refresh(int n) {
    // The first two ingredients are read by index below, so a recipe with fewer draws nothing.
    if (!recipe_ || recipe_->require.size() < 2) return;
    showTitle(*this, itemName(recipe_->name));
    const std::optional<double> hours =
        ctr::player::chargedHours(mdl::current(), ctr::player::Workshop::Cook, recipe_->name, n);
    lang::setText(ui("txtTime"), oneDecimal(hours.value_or(0)) + " " + uiText("hourDesc"));
    const std::string keys[] = {recipe_->require[0], recipe_->require[1], recipe_->name};
    const mdl::GameSave& save = mdl::current();
    for (int i = 0; i < 3; ++i) {
        auto* cell = ui<BagItem>(kCells[i]);
        if (!cell) continue;
        cell->setCookItem({keys[i], static_cast<double>(n)});
        // An ingredient the bag and the bin hold fewer than n of reads red.
        const bool shortOf = i < 2 && mdl::checkRequireAll(save, {{keys[i], 1}}, n) <= 0;
        // Set on every redraw in both directions, so a red count turns green again once enough is
        // held.
        if (auto* count = cell->ui("Num")) count->setColor(shortOf ? kShortCount : kHeldCount);
    }
    showPayable(ui<engine::ui::Button>("btnOK"), canCook(n));
}

bool CookDialog::canCook(int n) const {
    if (!recipe_ || recipe_->require.size() < 2) return false;
    const mdl::GameSave& save = mdl::current();
    // One of each ingredient per serving; the count multiplies it, so 4 servings ask for 4 of
    // each.
    const staticData::RequireList serving{{recipe_->require[0], 1}, {recipe_->require[1], 1}};
    return mdl::checkAddItem(save, "bag", recipe_->name) && mdl::checkRequireAll(save, serving, n) > 0;
}

void CookDialog::onOK() {
    if (!recipe_ || recipe_->require.size() < 2 || confirmed_) return;
    const mdl::GameSave& save = mdl::current();
    // Read once, so the number tested is also the number cooked.
    const int n = servings();
    if (!mdl::checkAddItem(save, "bag", recipe_->name)) {
        ctr::notice::pushMessageKey("bagfull");
        return;
    }
    const staticData::RequireList serving{{recipe_->require[0], 1}, {recipe_->require[1], 1}};
    if (mdl::checkRequireAll(save, serving, n) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    // Set before cooking, so another call to onOK returns at its first test. The refusals above
    // leave it unset, and the player can change the servings and try again.
    confirmed_ = true;
    ctr::player::cook(recipe_->require[0], recipe_->require[1], n, recipe_->name);
    playClose();
}

}  // namespace views
