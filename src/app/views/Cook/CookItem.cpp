/*
 * Draws one dish row and opens its servings dialog. Entering the screen, an item change and a
 * language change all run the same refresh, which reads the current save and writes the possible
 * servings back into recipe_. A tap passes that recipe_ on, so the dialog receives the count of
 * the last redraw.
 */
#include "app/views/Cook/CookItem.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Dialog/CookDialog.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// One of each ingredient.
staticData::RequireList oneServing(const std::vector<std::string>& require) {
    // A serving takes one piece per listed key, so two ingredient keys become two entries of
    // amount 1.
    staticData::RequireList list;
    for (const std::string& key : require) list.push_back({key, 1});
    return list;
}

}  // namespace

void CookItem::onCreate() {
    addEvent(event::onItemChange, &CookItem::onItemChange);
    addEvent(event::onLanguage, &CookItem::onLanguage);
}

void CookItem::refresh() {
    // Events can arrive before setKey has given the row a dish; there is nothing to draw then.
    if (recipe_.name.empty()) return;
    // This call also records the dish, so it belongs to drawing and is not a plain query; a mark
    // above 0 shows imgDone.
    const int mark = ctr::player::showDish(recipe_.name);
    mdl::GameSave& save = mdl::current();
    if (auto* done = ui("imgDone")) done->setVisible(mark > 0);
    lang::setText(ui("txtName"), itemName(recipe_.name));
    const staticData::RequireList serving = oneServing(recipe_.require);
    if (auto* require = ui<customNodes::RichText>("rtxtRequire"))
        require->setString(mdl::getRequireStrAllHome(save, serving));
    // A recipe without ingredients counts as 0 servings and never asks checkRequireAll, so its row
    // is drawn as not payable.
    recipe_.count = recipe_.require.empty() ? 0 : mdl::checkRequireAll(save, serving);
    showPayable(ui<engine::ui::Button>("Btn"), recipe_.count > 0);
}

void CookItem::onClick() {
    ctr::screens::DialogHost* host = ctr::screens::host();
    if (!host) return;
    if (auto* dialog = ctr::screens::screenAs<CookDialog>(host->showDialog(CookDialog::kScreen)))
        dialog->setKey(recipe_);
}

}  // namespace views
