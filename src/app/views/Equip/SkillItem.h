#pragma once
// One skill row: name and level, description, the current effect, the cost
// of the next level (have/need over bag and storage bin) and a level-up
// button, dimmed but tappable (a `notenough` toast) while the cost is short.
// The two blessings show their name and description only.
//
// Layout nodes: `Image_1`, `Name`, `Upgrade` (rich text), `LevelDesc`, `Desc`,
// `Button_1` ("onSkillUpgrade"). Events: `onItemChange`, `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

// The whole number a skill row shows as its effect at a level.
int skillEffect(const std::string& skill, int level);

class SkillItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<SkillItem> RESOURCE_FILENAME{"Equip.SkillItem"};
    static void describe(mvc::Methods<SkillItem> m) { m.add(WH_CALLBACK(onSkillUpgrade)); }

    // The skill shown; drawn at once.
    void setKey(const std::string& skill);
    // The level-up button: raises the skill when the cost can be paid, else toasts.
    void onSkillUpgrade();

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onItemChange() { showSlot(); }
    void onLanguage();
    void showSlot();
    int level() const;

    std::string key_;
};

}  // namespace views
