/*
 * Runs one row of the place screen, whose kind string picks both what is drawn and what a tap
 * does. setKey stores kind and key, and the drawing and tap code reads them together with the
 * player's current place, so the row follows that place and keeps none of its own. Enemy rows hold
 * their keys in `enemies_`, parallel to the chips, and a tap uses that order to find the monster
 * touched. Once ShowInfo has set `away_`, taps are ignored.
 */
#include "app/views/Place/SingleItem.h"

#include "CustomNodes/RichText.h"
#include "CustomNodes/TableView.h"
#include "app/controllers/fight/FightApi.h"
#include "app/controllers/player/Gathering.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/screens/BarterScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Common/ItemList_Place.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Dialog/KaiCaiDialog.h"
#include "app/views/Dialog/ShiHuangDialog.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

const staticData::PlaceRow* currentPlace() {
    return staticData::get().place.find(mdl::current().place.curCity);
}

std::string nameOf(const std::optional<lang::LangText>& name, const std::string& fallback) {
    return name ? lang::get(*name) : fallback;
}

// The seventh amount label, the mark of a rare enemy; empty when the list is shorter.
std::string rareLabel() {
    // The list is per language, hence the size check on the current one; index 6 is the seventh
    // entry.
    const std::optional<lang::LangTextList>& labels = staticData::get().value.resourceAmount;
    if (!labels) return {};
    const auto& entries = labels->get(lang::current());
    return entries.size() >= 7 ? entries[6] : std::string();
}

// The enemies' chips: one run per admitted monster, in the place's order, rare ones marked,
// and the monsters' keys in the same order for their icons.
struct EnemyChips {
    std::string runs;
    std::vector<std::string> keys;
};

EnemyChips enemyChips(const staticData::PlaceRow& place) {
    const mdl::GameSave& save = mdl::current();
    const staticData::Registry& data = staticData::get();
    const auto admitted = mdl::getPlaceValidList(save, place.mst);
    EnemyChips chips;
    for (const auto& entry : place.mst) {
        // Only monsters on the place's valid list for this save get a chip. Runs and keys grow in
        // the same pass, so run i and key i name the same monster.
        if (!admitted.contains(entry.key)) continue;
        const staticData::MstRow* monster = data.mst.find(entry.key);
        std::string name = monster ? nameOf(monster->name, entry.key) : entry.key;
        // With the label "rare", a monster named Wolf reads Wolf[rare].
        if (entry.row.rare) name += "[" + rareLabel() + "]";
        chips.runs += "<font isLine='true'>" + name + "</font>";
        chips.keys.push_back(entry.key);
    }
    return chips;
}

// Puts each monster's icon on its chip, the chips being in the order of the keys.
void showEnemyIcons(engine::Node* list, const std::vector<std::string>& keys) {
    auto* table = dynamic_cast<customNodes::TableView*>(list);
    if (!table) return;
    const auto& chips = table->items();
    // Stops at the shorter list, so a mismatch in count leaves some chips without an icon instead
    // of reading past the end.
    for (size_t i = 0; i < chips.size() && i < keys.size(); ++i) {
        if (auto* chip = dynamic_cast<ItemList_Place*>(chips[i].get())) chip->showMonster(keys[i]);
    }
}

}  // namespace

void SingleItem::onCreate() {
    addEvent(event::onLanguage, &SingleItem::onLanguage);
    addEvent(event::onPlayerData, &SingleItem::onPlayerData);
    addEvent(event::onItemChange, &SingleItem::onItemChange);
}

void SingleItem::onEnterView() {
    drawTexts();
    drawQuest();
}

void SingleItem::setKey(const std::string& type, std::optional<std::string> key) {
    type_ = type;
    key_ = std::move(key);
    drawTexts();
    drawQuest();
}

void SingleItem::ShowInfo() {
    away_ = true;
    if (auto* button = ui("Btn")) button->setVisible(false);
    drawTexts();
}

void SingleItem::drawTexts() {
    lang::setText(ui("Text_12"), uiText("hide"));
    if (auto* away = ui("Text_12")) away->setVisible(away_);
    auto* text = ui<customNodes::RichText>("Text_1");
    if (!text) return;
    const staticData::Registry& data = staticData::get();
    const staticData::PlaceRow* place = currentPlace();
    const std::string key = key_.value_or("");
    std::string line;
    // Kinds whose static data has no entry fall back to the raw key, or to the general `collect`
    // text for scavenging.
    if (type_ == "dungeon") {
        const staticData::PlaceRow* dungeon = data.place.find("dunguen");
        line = dungeon ? nameOf(dungeon->name, "dunguen") : "dunguen";
    } else if (type_ == "event") {
        const staticData::EventRow* event = data.event.find(key);
        line = uiText("tasksign") + (event ? nameOf(event->name, key) : key);
    } else if (type_ == "resource" && place) {
        for (const staticData::Spot& spot : place->resource) {
            // A key that matches no spot here leaves the line empty.
            if (spot.key == key) line = nameOf(spot.name, key);
        }
    } else if (type_ == "collect") {
        line = place && place->pickDesc ? lang::get(*place->pickDesc) : uiText("collect");
    } else if (type_ == "market") {
        const staticData::TradeRow* trader = data.trade.find(key);
        line = trader ? nameOf(trader->name, key) : key;
    }
    // Set even when empty: this clears the old text on away rows and on enemy rows, which speak
    // through their chips instead.
    text->setString(away_ ? std::string() : line);
    if (type_ == "mst" && place) {
        const EnemyChips chips = enemyChips(*place);
        // The icons need the chips, so the table is filled first. `enemies_` is renewed with it,
        // since enemyTouched matches chips to keys by index.
        util::fillTableViewPlace(ui("tvRichText"), chips.runs, true);
        showEnemyIcons(ui("tvRichText"), chips.keys);
        enemies_ = chips.keys;
    }
}

void SingleItem::drawQuest() {
    auto* icon = ui<QuestIcon>("questIcon");
    if (!icon) return;
    // Only a person's row with a key can carry a quest mark; an away row gets the usual look even
    // for an event.
    if (type_ == "event" && key_ && !away_) {
        icon->onQuest(*key_);
    } else {
        icon->onUsual();
    }
}

void SingleItem::onClick() {
    if (away_) return;
    // Rows without a key of their own carry the place's, so each place's taps stay apart.
    const std::string key = key_.value_or(mdl::current().place.curCity);
    // A scavenging row without a key at "home" is logged as SingleItem:onClick_collect_home.
    ctr::statistics::onEvent("SingleItem:onClick_" + type_ + "_" + key);
    if (type_ == "dungeon") {
        ctr::player::goToDunguen();
    } else if (type_ == "event") {
        ctr::quest::begin(key);
    } else if (type_ == "resource") {
        openSpot();
    } else if (type_ == "collect") {
        openScavenging();
    } else if (type_ == "mst") {
        // Each monster's chip fights that monster; a touch beside the chips draws one by weight.
        if (auto* fight = ctr::fight::controller()) fight->tofight(enemyTouched(), std::nullopt, {});
    } else if (type_ == "market") {
        auto* host = ctr::screens::host();
        auto* barter =
            host ? ctr::screens::screenAs<ctr::screens::BarterScreen>(host->showDialog("Dialog.Trade"))
                 : nullptr;
        if (barter) barter->setKey(key);
    }
}

std::optional<std::string> SingleItem::enemyTouched() const {
    const auto* button = ui<engine::ui::Widget>("Btn");
    const auto* table = dynamic_cast<customNodes::TableView*>(ui("tvRichText"));
    if (!button || !table) return std::nullopt;
    // The point where the touch began counts, so a finger that slides before lifting still picks
    // the chip first pressed.
    const engine::Vec2 at = button->touchBeganPosition();
    const auto& chips = table->items();
    for (size_t i = 0; i < chips.size() && i < enemies_.size(); ++i) {
        // The point is tested in the chip's own coordinates, where the chip spans 0 to its width
        // and height. Borders count: on a chip 100 wide, x = 100 is a hit and x = 101 is not;
        // where two chips share an edge the earlier one wins.
        const engine::Vec2 local = chips[i]->convertToNodeSpace(at);
        const engine::Size size = chips[i]->contentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
            return enemies_[i];
    }
    return std::nullopt;
}

void SingleItem::openSpot() {
    const staticData::PlaceRow* place = currentPlace();
    auto* host = ctr::screens::host();
    if (!place || !host || !key_) return;
    for (const staticData::Spot& spot : place->resource) {
        // The spot is looked up again at the current place; a key that place lacks opens nothing.
        if (spot.key != *key_) continue;
        auto* dialog = dynamic_cast<KaiCaiDialog*>(host->showDialog(KaiCaiDialog::kScreen).get());
        if (!dialog) return;
        // The callback holds its own copy of the key and nothing of this row, so it does not
        // depend on the row still existing when OK is pressed.
        dialog->setKey(spot.key, spot).setOKListener([key = spot.key] { ctr::player::resource(key); });
        return;
    }
}

void SingleItem::openScavenging() {
    const staticData::PlaceRow* place = currentPlace();
    auto* host = ctr::screens::host();
    if (!place || !host) return;
    auto* dialog = dynamic_cast<ShiHuangDialog*>(host->showDialog(ShiHuangDialog::kScreen).get());
    if (!dialog) return;
    // Scavenging starts on OK, not when the dialog opens.
    dialog->setKey("things").setOKListener([] { ctr::player::collect(); });
}

}  // namespace views
