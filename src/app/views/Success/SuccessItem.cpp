/*
 * Shows one achievement row and handles its claim. setkey stores the key and completion flag and
 * sets the button; onBuildData then writes the texts from them, so setkey has to come first. A
 * successful claim hides the button, starts the flying effect in the scene and redraws the row as
 * claimed.
 */
#include "app/views/Success/SuccessItem.h"

#include <cmath>

#include "app/controllers/player/Items.h"
#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"
#include "app/views/Success/GetEffect.h"
#include "app/views/Success/RowProgress.h"
#include "engine/ui/Button.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// Rounds down, so 99.9 shows as 99 and a target is not shown as reached early.
std::string number(double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

void SuccessItem::setkey(const std::string& key, bool isclear) {
    key_ = key;
    isclear_ = isclear;
    if (auto* button = ui<engine::ui::Button>("GetBtn")) {
        // A claimed row loses its button; an unclaimed one keeps it, but dimmed and disabled until
        // completed.
        button->setVisible(!achievement::isClaimed(mdl::current(), key));
        button->setEnabled(isclear);
        button->setBright(isclear);
    }
}

void SuccessItem::onBuildData() {
    const auto desc = achievement::getDesc(key_);
    if (desc) {
        if (desc->name) lang::setText(ui("Name"), *desc->name);
        if (desc->desc) lang::setText(ui("Desc"), *desc->desc);
    }
    lang::setText(ui("GetBtn"), uiText("AchiveGet"));
    const bool claimed = achievement::isClaimed(mdl::current(), key_);
    if (auto* stamp = ui("complete")) stamp->setVisible(claimed);
    if (claimed) {
        // A claimed row shows the stamp in place of the numbers, so old ones are blanked.
        for (const char* name : {"Time", "MaxTime", "text1"}) lang::setText(ui(name), "");
        return;
    }
    const RowProgress progress = rowProgress(mdl::current(), key_, isclear_);
    lang::setText(ui("Time"), number(progress.count));
    lang::setText(ui("text1"), "/");
    lang::setText(ui("MaxTime"), number(progress.target));
}

void SuccessItem::ongetAchievement() {
    auto* button = ui("GetBtn");
    // The claim is tried last, so a hidden button never reaches it, and a refused claim changes
    // nothing in the row.
    if (!button || !button->isVisible() || !ctr::player::claimAchievement(key_)) return;
    button->setVisible(false);
    if (auto* scene = util::getScene()) {
        auto effect = getApp().createView(GetEffect::kScreen);
        const auto size = button->contentSize();
        const engine::Vec2 world = button->convertToWorldSpace({size.width / 2, size.height / 2});
        // The effect starts at the button's centre, converted to the scene's space because it
        // becomes the scene's child, not the row's.
        effect->node().setPosition(scene->node().convertToNodeSpace(world));
        scene->node().addChild(effect->nodePtr(), 10000);
    }
    onBuildData();
}

}  // namespace views
