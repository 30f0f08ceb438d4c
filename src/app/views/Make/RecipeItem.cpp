/*
 * Shows one recipe or research row and turns a tap into an order through a confirm dialog. The key
 * comes first: until setKey has run, the text, needs and tap methods do nothing. Entering fills
 * the texts and the needs, a language change repeats both, and item changes are heard only by
 * families that follow the bag. A tap hands the key to a dialog, whose OK listener starts the
 * research or sends the order to the matching workshop.
 */
#include "app/views/Make/RecipeItem.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Build.h"
#include "app/controllers/player/Production.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Common/ProductionLook.h"
#include "app/views/Common/Remind.h"
#include "app/views/Dialog/CompleteDialog.h"
#include "app/views/Dialog/CompleteDialog1.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// Science has no workshop and would land on Make here; onClick branches it off before calling.
ctr::player::Workshop workshopOf(RecipeTable table) {
    switch (table) {
        case RecipeTable::Magic:
            return ctr::player::Workshop::Magic;
        case RecipeTable::Alchemy:
            return ctr::player::Workshop::Alchemy;
        default:
            return ctr::player::Workshop::Make;
    }
}

// The product's order: the workshop's action with the key and the quantity.
void order(RecipeTable table, const std::string& key, int quantity) {
    switch (table) {
        case RecipeTable::Magic:
            ctr::player::magic(key, quantity);
            break;
        case RecipeTable::Alchemy:
            ctr::player::alchemy(key, quantity);
            break;
        default:
            ctr::player::make(key, quantity);
            break;
    }
}

}  // namespace

void RecipeItem::onCreate() {
    addEvent(event::onLanguage, &RecipeItem::onLanguage);
    if (family_.followsBag) addEvent(event::onItemChange, &RecipeItem::onItemChange);
}

void RecipeItem::setKey(const std::string& key) {
    key_ = key;
    if (auto* mark = ui<Remind>("Info")) mark->bind(family_.markRule, key);
}

void RecipeItem::onEnterView() {
    setTexts();
    showNeeds(true);
}

void RecipeItem::onLanguage() {
    setTexts();
    // Only the rows that follow the bag take a new look here; the others keep theirs until a rebuild.
    showNeeds(family_.followsBag);
}

void RecipeItem::setTexts() {
    if (key_.empty()) return;
    lang::setText(ui("Name"), itemName(key_));
    lang::setText(ui("Time"), mdl::numberText(recipeHours(family_.table, key_)));
    if (engine::Node* desc = ui("Desc")) {
        const staticData::ItemRow* item = staticData::get().item.find(key_);
        const std::string text = item && item->desc ? lang::get(*item->desc) : std::string();
        // The description node may be rich text or a plain one, each with its own setter; an item
        // without a description clears the text.
        if (auto* rich = dynamic_cast<customNodes::RichText*>(desc)) {
            rich->setString(text);
        } else {
            lang::setText(desc, text);
        }
    }
}

// `look` decides whether the button's payable look is refreshed along with the needs; the needs
// text is rewritten either way.
void RecipeItem::showNeeds(bool look) {
    if (key_.empty()) return;
    mdl::GameSave& save = mdl::current();
    const staticData::RequireList& needs = recipeNeeds(family_.table, key_);
    const std::string text = mdl::getRequireStrAllHome(save, needs);
    if (family_.chips) {
        util::fillTableView(ui("tvRichText"), text, true);
    } else if (auto* require = ui<customNodes::RichText>("Require")) {
        require->setString(text);
    }
    // checkRequireAll must return more than 0 for the button to look payable. onClick does not
    // test this, so a row that cannot be paid for still opens its dialog.
    if (look) showPayable(ui<engine::ui::Button>("Btn"), mdl::checkRequireAll(save, needs) > 0);
}

void RecipeItem::onClick() {
    ctr::screens::DialogHost* host = ctr::screens::host();
    if (!host || key_.empty()) return;
    const RecipeTable table = family_.table;
    // Copied so that the OK listeners capture plain values and do not depend on this row still
    // existing when the player confirms.
    const std::string key = key_;
    if (table == RecipeTable::Science) {
        if (auto* confirm =
                ctr::screens::screenAs<CompleteDialog1>(host->showDialog(CompleteDialog1::kScreen))) {
            confirm->setKey(key).setOKListener([key](int) {
                ctr::player::science(key);
                // The host is asked for again at confirm time instead of keeping the earlier
                // pointer.
                if (ctr::screens::DialogHost* scene = ctr::screens::host())
                    scene->closeDialog(CompleteDialog1::kScreen);
            });
        }
    } else if (auto* confirm =
                   ctr::screens::screenAs<CompleteDialog>(host->showDialog(CompleteDialog::kScreen))) {
        confirm->setKey(key, workshopOf(table)).setOKListener([table, key](int n) { order(table, key, n); });
    }
    // Runs on the tap itself, whether or not the player goes on to confirm.
    if (auto* mark = ui<Remind>("Info")) mark->hide();
}

}  // namespace views
