/*
 * Shows one skill with its level, effect and price, and hands a paid-for tap to the fight
 * controller. setKey stores the skill and showSlot draws it, reading the level from the save each
 * time. The price drawn and the price tested at the tap both come from nextCost, so the two follow
 * the same rule.
 */
#include "app/views/Equip/SkillItem.h"

#include <cmath>

#include "CustomNodes/RichText.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/Describe.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

// The next level's price: the unit cost of the level times the level to reach.
staticData::RequireList nextCost(int level) {
    staticData::RequireList cost = staticData::getSkillRequire(level);
    // A unit cost of 3 at level 4 gives 3 * 5 = 15; at level 0 the unit cost is taken as it is.
    for (auto& entry : cost) entry.amount *= level + 1;
    return cost;
}

}  // namespace

int skillEffect(const std::string& skill, int level) {
    const staticData::SkillRow* row = staticData::get().skill.find(skill);
    const double buff = row && row->buff ? *row->buff : 0;
    if (skill == "def") {
        // The share of damage kept is 1 at level 0 and shrinks with each level for a buff between
        // 0 and 1. With buff 0.9 at level 5 it is 0.561 + 0.033 = 0.594, so the effect is 40.
        const double kept = std::pow(buff, level) * 0.95 + 0.05 * 10 / (10 + level);
        return static_cast<int>(std::trunc(100 * (1 - kept) + 1e-9));
    }
    // A fraction is read as a percentage, anything else as it stands: 0.05 at level 3 gives 15,
    // and 2 at level 3 gives 6.
    const double each = buff > 0 && buff < 1 ? buff * 100 : buff;
    // The tiny addition guards the cut: 0.29 * 100 comes out just under 29 in floating point and
    // would otherwise become 28.
    return static_cast<int>(std::trunc(each * level + 1e-9));
}

void SkillItem::onCreate() {
    addEvent(event::onItemChange, &SkillItem::onItemChange);
    addEvent(event::onLanguage, &SkillItem::onLanguage);
}

// Sets just the button's title; the rest is drawn by setKey.
void SkillItem::onEnterView() {
    lang::setText(ui("Button_1"), uiText("lvup"));
}

void SkillItem::onLanguage() {
    lang::setText(ui("Button_1"), uiText("lvup"));
    showSlot();
}

void SkillItem::setKey(const std::string& skill) {
    key_ = skill;
    showSlot();
}

int SkillItem::level() const {
    const auto& skills = mdl::current().skill;
    auto found = skills.find(key_);
    return found == skills.end() ? 0 : found->second;
}

void SkillItem::showSlot() {
    const staticData::SkillRow* row = staticData::get().skill.find(key_);
    if (!row) return;
    const int lv = level();
    const std::string name = row->name ? lang::get(*row->name) : key_;
    lang::setText(ui("Desc"), row->desc ? lang::get(*row->desc) : std::string());
    const bool blessing = row->one;
    for (const char* node : {"Button_1", "Upgrade", "LevelDesc"})
        if (auto* n = ui(node)) n->setVisible(!blessing);
    // A skill marked `one` has no level or price to show, so it stops at its name and description.
    if (blessing) {
        lang::setText(ui("Name"), name);
        return;
    }
    lang::setText(ui("Name"), name + " " + uiText("lv") + std::to_string(lv));
    const std::string format = row->levelDesc ? lang::get(*row->levelDesc) : std::string();
    const std::vector<staticData::FormatArg> args{static_cast<double>(skillEffect(key_, lv))};
    lang::setText(ui("LevelDesc"), staticData::formatText(format, args));
    mdl::GameSave& save = mdl::current();
    const staticData::RequireList cost = nextCost(lv);
    if (auto* line = ui<customNodes::RichText>("Upgrade"))
        line->setString(mdl::getRequireStrAllHome(save, cost));
    if (auto* button = ui<engine::ui::Button>("Button_1")) {
        const bool payable = mdl::checkRequireAll(save, cost) > 0;
        // Only dimmed, never disabled here, so the short case is left to the toast in
        // onSkillUpgrade.
        button->setBright(payable);
        button->setTitleColor(payable ? engine::Color3B{70, 47, 14} : engine::Color3B{119, 119, 119});
    }
}

void SkillItem::onSkillUpgrade() {
    if (mdl::checkRequireAll(mdl::current(), nextCost(level())) > 0) {
        ctr::fight::upgradeSkill(key_);
    } else {
        ctr::notice::pushMessageKey("notenough");
    }
}

}  // namespace views
