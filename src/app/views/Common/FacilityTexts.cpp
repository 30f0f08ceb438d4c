/*
 * Supplies the facility screens with cool-down readings, the next-level panel and the look of
 * action buttons. The functions keep no state: they read the current save and static data on each
 * call, so a screen calls them again when either the save or the language changes.
 */
#include "app/views/Common/FacilityTexts.h"

#include <cmath>
#include <string>

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "engine/ui/Button.h"
#include "packages/mvc/View.h"

namespace views {

double cooldownLeft(std::string_view box) {
    const mdl::ItemBox* found = mdl::findBox(mdl::current(), box);
    // A missing box and a box without a cool-down both read as 0.
    return found ? found->cd.value_or(0) : 0;
}

std::string cooldownText(double hoursLeft) {
    // Written as a negation so that NaN also counts as no cool-down.
    if (!(hoursLeft > 0)) return {};
    const auto& format = staticData::get().value.toiletView.cooldown;
    // 0.2 hours reads as 1 and 2.5 as 3.
    const std::string hours = std::to_string(static_cast<long long>(std::ceil(hoursLeft)));
    if (!format) return hours;
    std::string text = lang::get(*format);
    const auto at = text.find("%d");
    // The number replaces the first `%d` by hand; a translation without that mark gets the number
    // at its end, and a missing format gives the bare number.
    return at == std::string::npos ? text + hours : text.replace(at, 2, hours);
}

namespace {

std::string itemDesc(const std::string& key) {
    const staticData::ItemRow* row = staticData::get().item.find(key);
    return row && row->desc ? lang::get(*row->desc) : std::string();
}

}  // namespace

void writeLevelPanel(mvc::View& view, const std::string& chain) {
    mdl::GameSave& save = mdl::current();
    // The two headers are written before the chain is looked up, so they appear even when it is
    // not found.
    lang::setText(view.ui("Text_2_0"), uiText("need"));
    lang::setText(view.ui("Text_2_0_0"), uiText("time"));
    std::optional<mdl::UpdateKey> levels = mdl::getUpdateKey(save, chain);
    if (!levels) return;
    auto* require = view.ui<customNodes::RichText>("Require");
    if (levels->next && levels->nextRecord) {
        // Some plates show the level's name, others only its needs.
        if (auto* name = view.ui("Name")) lang::setText(name, itemName(*levels->next));
        if (require) require->setString(mdl::getRequireStrAllHome(save, levels->nextRecord->require));
        lang::setText(view.ui("Desc"), itemDesc(*levels->next));
        lang::setText(view.ui("Time"), mdl::numberText(levels->nextRecord->timeNeed.value_or(0)));
        return;
    }
    if (auto* name = view.ui("Name")) lang::setText(name, itemName(levels->current) + "Max");
    // Emptied explicitly, because the panel may still show the cost and hours of the level just
    // reached.
    if (require) require->setString("");
    lang::setText(view.ui("Time"), "");
    lang::setText(view.ui("Desc"), itemDesc(levels->current));
}

// Only the look differs, so the tap handler has to check for itself whether the action is
// possible.
void showActionable(engine::ui::Button* button, bool actionable) {
    if (!button) return;
    button->setEnabled(true);
    button->setBright(actionable);
    button->setTitleColor(actionable ? engine::Color3B{70, 47, 14} : engine::Color3B{119, 119, 119});
}

}  // namespace views
