/*
 * Shows what a building costs and starts building it. setKey chooses the building, fills the texts
 * and sets the button's look from the current stock. A tap on the button checks the stock again,
 * then either shows a toast or builds and closes the dialog. building_ lets a dialog start at most
 * one build.
 */
#include "app/views/Dialog/BuildInformation.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Build.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

constexpr engine::Color3B kTitleGray{119, 119, 119};

const staticData::BuildingRow* rowOf(const std::string& key) {
    return staticData::get().building.find(key);
}

// A missing text clears the node, so nothing from the layout or an earlier key stays visible.
void setOptional(engine::Node* node, const std::optional<lang::LangText>& text) {
    if (node) lang::setText(node, text ? lang::get(*text) : std::string());
}

}  // namespace

void BuildInformation::onCreate() {
    addEvent(event::onLanguage, &BuildInformation::onLanguage);
}

void BuildInformation::onEnterView() {
    // The backdrop covers the layer it opens in, and the body is centred in it.
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        // The new size alone does not move the children; the layout pass places them within it.
        doLayout();
    }
    if (auto* header = ui("Time")) lang::setText(header, uiText("time"));
}

void BuildInformation::setKey(const std::string& key) {
    key_ = key;
    fillTexts();
    const staticData::BuildingRow* row = rowOf(key_);
    auto* button = ui<engine::ui::Button>("btnBuild");
    if (!row || !button) return;
    // The dimming is only a hint taken when the key is set; onBuild makes the decision with its
    // own check.
    if (mdl::checkRequireAll(mdl::current(), row->require) <= 0) {
        button->setBright(false);
        button->setTitleColor(kTitleGray);
    }
    lang::setText(button, uiText("build"));
}

void BuildInformation::fillTexts() {
    const staticData::BuildingRow* row = rowOf(key_);
    if (!row) return;
    setOptional(ui("Text_13"), row->name);
    if (auto* need = ui<customNodes::RichText>("BuildNeed"))
        need->setString(mdl::getRequireStrAllHome(mdl::current(), row->require));
    if (auto* hours = ui<customNodes::RichText>("BuildTime")) {
        // The cast drops any fraction, so 2.5 hours is shown as 2, and a row without a time shows
        // 0.
        const int whole = static_cast<int>(row->timeNeed.value_or(0));
        hours->setString(std::to_string(whole) + " " + uiText("hourDesc"));
    }
    setOptional(ui("BuildDesc"), row->desc);
    if (auto* header = ui("xiaohao")) lang::setText(header, uiText("consume"));
}

void BuildInformation::onBuild() {
    // Ignores further taps once a build has started, for instance while the dialog is still
    // closing.
    if (building_) return;
    const staticData::BuildingRow* row = rowOf(key_);
    if (!row) return;
    // A shortage returns before building_ is set, so the player can try again in the same dialog
    // once the stock is sufficient.
    if (mdl::checkRequireAll(mdl::current(), row->require) <= 0) {
        ctr::notice::pushMessageKey("notenough");
        return;
    }
    // Set before the build call, so a tap handled during it or during the close cannot build, and
    // pay, twice.
    building_ = true;
    ctr::player::build(key_);
    util::playClose(*this);
}

}  // namespace views
