#pragma once
// The equipment screen: the hero's name and profession portrait, the five
// equipment slots with the worn items and a row per slot with the worn item's
// description, and once the science `upgradePlace` is learned a second tab with
// the skills list. The bag panel lies open beneath it without its mask. It
// changes nothing itself: wearing and taking off go through the item details.
//
// Layout nodes: `BG`, plate `FileNode_2` (`Text_13`, `btnClose` -> "onClose"),
// `main`, `Image_7` (name plate) with `Image_18`, `profession` ("onClick") and
// `player_name`, `layTabButton` with `TabList` (Common.GroupButton) and
// `infoSkill` (Common.Remind, flash look), `equip` with the captions `head`
// `neck` `body` `hand` `foot`, the anchors `equip1`..`equip5` and `List`, and
// `skill`. Events: `Buildlist`, `onLanguage`.

#include "packages/mvc/ViewBase.h"

namespace views {

class EquipView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<EquipView> RESOURCE_FILENAME{"Equip.EquipView"};
    // The tabs.
    static constexpr int TAB_STATUS_EQUIP = 1;
    static constexpr int TAB_STATUS_SKILL = 2;
    static void describe(mvc::Methods<EquipView> m) { m.add(WH_CALLBACK(onClick), WH_CALLBACK(onClose)); }

    // The tab strip's listener: 1 the equipment, 2 the skills (with the science only).
    void onTabListIndex(int index);
    // The tab shown.
    int status() const { return status_; }

protected:
    void onEnterView() override;
    void onExitView() override;
    void onCreate() override;

private:
    void onClick();
    void onClose();
    void Buildlist() { buildRows(); }
    void onLanguage() { setTexts(); }
    void onSwitchEquip();
    void onSwitchSkill();
    void refresh();
    void buildRows();
    void setTexts();
    bool skillsOffered() const;

    int status_ = TAB_STATUS_EQUIP;
    bool built_ = false;
};

}  // namespace views
