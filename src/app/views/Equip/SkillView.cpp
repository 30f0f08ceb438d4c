/*
 * Fills the list with one keyed row per visible skill when the screen is first entered. Keys run
 * in sort order through the SKILL table, and each item gets its key before its node joins the
 * list.
 */
#include "app/views/Equip/SkillView.h"

#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Equip/SkillItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

void SkillView::onEnterView() {
    auto* list = ui<engine::ui::ListView>("lvSkill");
    if (filled_ || !list) return;
    filled_ = true;
    const staticData::Registry& data = staticData::get();
    const auto& held = mdl::current().skill;
    // No skill row has a science, event or building gate: every row is valid.
    std::vector<std::string> order = data.sortOf("SKILL");
    if (order.empty())
        for (const auto& entry : data.skill) order.push_back(entry.key);
    for (const std::string& key : order) {
        const staticData::SkillRow* row = data.skill.find(key);
        // A row marked `one` appears only if the save already holds its key; one gained after the
        // fill is not added.
        if (!row || (row->one && !held.contains(key))) continue;
        auto item = getApp().createViewAs<SkillItem>("Equip.SkillItem");
        if (!item) continue;
        item->setKey(key);
        list->pushBackCustomItem(item->nodePtr());
    }
    list->setScrollBarEnabled(false);
}

}  // namespace views
