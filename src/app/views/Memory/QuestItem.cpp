/*
 * Fills one quest row from the event table, the place table and the save, whichever of the three
 * layouts it was built on. setKey writes the texts and the icon and remembers the key; a language
 * change runs it again, and a bag change redraws only the icon.
 */
#include "app/views/Memory/QuestItem.h"

#include <algorithm>

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Home/UiText.h"

namespace views {

namespace {

// The first place (in file order) that offers the quest; empty when none does.
std::string placeName(const std::string& eventKey) {
    for (const auto& entry : staticData::get().place) {
        const auto& offered = entry.row.event;
        if (std::find(offered.begin(), offered.end(), eventKey) == offered.end()) continue;
        return entry.row.name ? lang::get(*entry.row.name) : entry.key;
    }
    return {};
}

void setRich(engine::Node* node, const std::string& text) {
    // A null node, or one that isn't rich text, gives null from the cast and is passed over.
    if (auto* rich = dynamic_cast<customNodes::RichText*>(node)) rich->setString(text);
}

}  // namespace

void QuestItem::onCreate() {
    addEvent(event::onItemChange, &QuestItem::onItemChange);
    addEvent(event::onLanguage, &QuestItem::onLanguage);
}

void QuestItem::setKey(const std::string& eventKey) {
    // Kept even when the table has no such event; the row then keeps the texts and icon it had.
    key_ = eventKey;
    const staticData::EventRow* row = staticData::get().event.find(eventKey);
    if (!row) return;
    const std::string place = placeName(eventKey);
    const std::string who = row->name ? lang::get(*row->name) : eventKey;
    // A quest from Tom offered at a place named Inn reads "[Inn] - Tom"; with no place it reads
    // "Tom".
    lang::setText(ui("Name"), place.empty() ? who : "[" + place + "] - " + who);
    setRich(ui("Desc"), row->desc ? lang::get(*row->desc) : std::string());
    if (auto* give = ui("ItemGiveDesc")) lang::setText(give, uiText("give"));
    if (auto* need = ui("ItemNeedDesc")) lang::setText(need, uiText("need"));
    mdl::GameSave& save = mdl::current();
    if (!row->get.empty()) {
        setRich(ui("ItemGive"), mdl::getReceiveStr(row->get));
        if (!row->want.empty()) setRich(ui("ItemNeed"), mdl::getRequireStrAllOutside(save, row->want));
    } else if (!row->want.empty()) {
        // One column: it shows the want under the want's heading.
        setRich(ui("ItemGive"), mdl::getRequireStrAllOutside(save, row->want));
        // Replaces the "give" heading written above, so it must come after it.
        if (auto* give = ui("ItemGiveDesc")) lang::setText(give, uiText("need"));
    }
    refreshIcon();
}

void QuestItem::refreshIcon() {
    // Events can arrive from creation on, before setKey has given a key.
    if (!key_) return;
    if (auto* icon = ui<QuestIcon>("questIcon")) icon->onQuest(*key_);
}

}  // namespace views
