/*
 * Gives production screens a common way to dim buttons, write titles and look up texts. A missing
 * button or label is skipped, a building without a name falls back to its key, and a missing
 * caption list becomes an empty vector.
 */
#include "app/views/Common/ProductionLook.h"

#include <cmath>

#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "packages/mvc/View.h"

namespace views {

void showPayable(engine::ui::Button* button, bool payable, bool keepTitle) {
    if (!button) return;
    button->setBright(payable);
    const unsigned char* title = payable || keepTitle ? kTitleBright : kTitleGray;
    button->setTitleColor({title[0], title[1], title[2]});
}

void showTitle(mvc::View& view, const std::string& title) {
    auto* label = view.ui<engine::ui::Label>("Text_13");
    if (!label) return;
    label->setTextAreaSize({600, 146});
    lang::setText(label, title);
}

std::string buildingName(std::string_view building) {
    const staticData::BuildingRow* row = staticData::get().building.find(building);
    return row && row->name ? lang::get(*row->name) : std::string(building);
}

std::vector<std::string> uiCaptions(std::string_view key) {
    const lang::LangTextList* list = staticData::ui().list(key);
    return list ? lang::get(*list) : std::vector<std::string>{};
}

std::string tenthsText(double hours) {
    // Adding 0.5 before the floor rounds halves up: 1.25 becomes 13 / 10 = 1.3, and 2.04 becomes
    // 20 / 10 = 2.
    return mdl::numberText(std::floor(hours * 10 + 0.5) / 10);
}

}  // namespace views
