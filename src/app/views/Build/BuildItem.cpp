/*
 * Fills one row for a building from its static record and passes a tap on to the build controller.
 * The key has to be set before the row enters the scene, because entering writes the texts and
 * decides whether the button works. A language change repeats only the text pass.
 */
#include "app/views/Build/BuildItem.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Build.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

void BuildItem::onCreate() {
    addEvent(event::onLanguage, &BuildItem::onLanguage);
}

void BuildItem::onEnterView() {
    languagePass();
    const staticData::BuildingRow* row = staticData::get().building.find(key_);
    if (auto* button = ui<engine::ui::Button>("Btn")) {
        // An unknown building key leaves the button disabled, as does a cost that the current save
        // cannot meet.
        button->setEnabled(row && mdl::checkRequireAll(mdl::current(), row->require) > 0);
        lang::setText(button, uiText("build"));
    }
}

void BuildItem::languagePass() {
    const staticData::BuildingRow* row = staticData::get().building.find(key_);
    // Without a record the texts stay as they were.
    if (!row) return;
    // A record without a name shows its key instead.
    if (auto* name = ui("Name")) lang::setText(name, row->name ? lang::get(*row->name) : key_);
    showKeyIcon(ui("BuildIcon"), "buildings", key_);
    if (auto* require = ui<customNodes::RichText>("Require"))
        require->setString(mdl::getRequireStrAll(mdl::current(), row->require));
    if (auto* time = ui("Time")) lang::setText(time, mdl::numberText(row->timeNeed.value_or(0)));
    if (auto* desc = ui("Desc")) lang::setText(desc, row->desc ? lang::get(*row->desc) : std::string());
    if (auto* need = ui("Text_2")) lang::setText(need, uiText("need"));
    if (auto* time = ui("Text_3")) lang::setText(time, uiText("time"));
}

void BuildItem::onClick() {
    ctr::player::build(key_);
}

}  // namespace views
