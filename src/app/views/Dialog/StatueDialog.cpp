/*
 * Explains one status value, chosen by key: the temperature band, the part of the day with its
 * hours, or a plain state row. The key is kept so that a language change can run the same lookup
 * again.
 */
#include "app/views/Dialog/StatueDialog.h"

#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

namespace {

void write(mvc::View& view, const std::optional<lang::LangText>& title,
           const std::optional<lang::LangText>& desc) {
    // A missing text clears its label, so wording from an earlier key cannot remain.
    lang::setText(view.ui("Text_13"), title ? lang::Text(*title) : lang::Text(""));
    lang::setText(view.ui("Desc"), desc ? lang::Text(*desc) : lang::Text(""));
}

}  // namespace

void StatueDialog::onEnterView() {
    lang::setText(ui("hour"), uiText("hourDesc"));
}

void StatueDialog::onLanguage() {
    lang::setText(ui("hour"), uiText("hourDesc"));
    setKey(key_);
}

void StatueDialog::setKey(const std::string& key) {
    key_ = key;
    const staticData::Registry& data = staticData::get();
    auto* hours = ui("time");
    // Hidden first for every key; only the day part branch shows the hours again.
    if (hours) hours->setVisible(false);
    if (key == "temp") {
        const auto& states = mdl::current().player.states;
        const auto temp = states.find("temp");
        // Without a "temp" state the offset is 0, and the band for 0 is described.
        const double offset = temp == states.end() ? 0 : temp->second.amount;
        if (const staticData::TempRow* band = data.temp.find(staticData::getTempDesc(offset)))
            write(*this, band->name, band->desc);
    } else if (key == "time") {
        const mdl::DayPartRef part = mdl::getTimeData(mdl::current());
        // Leaves the hours hidden and the title and description as they were.
        if (!part.part) return;
        write(*this, part.part->name, part.part->desc1);
        lang::setText(ui("from"), mdl::numberText(part.part->from.value_or(0)));
        lang::setText(ui("to"), mdl::numberText(part.part->to.value_or(0)));
        lang::setText(ui("hour"), uiText("hourDesc"));
        if (hours) hours->setVisible(true);
    } else if (const staticData::StateRow* state = data.state.find(key)) {
        write(*this, state->name, state->desc);
    }
}

}  // namespace views
