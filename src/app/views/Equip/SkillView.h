#pragma once
// The skills list of the equipment screen: the seven ordinary skills always,
// and a blessing, at the top, once the hero has it. Filled once on entering.
//
// Layout nodes: `Panel_2` (takes touches behind the list), `lvSkill` (list view).

#include "packages/mvc/ViewBase.h"

namespace views {

class SkillView : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<SkillView> RESOURCE_FILENAME{"Equip.SkillView"};

protected:
    void onEnterView() override;

private:
    bool filled_ = false;
};

}  // namespace views
