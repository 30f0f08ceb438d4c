/*
 * Builds the equipment screen once on entering, then only switches and refills parts of it.
 * onEnterView puts a WornItem cell on each slot's anchor, sets up the tab strip if the skill
 * science is known, adds the skills view and opens the bag panel. After that status_ holds the tab
 * shown, and refresh turns it into visibility, new rows and the badge. The Buildlist event refills
 * just the rows, and a language change rewrites the captions here while each row redoes its own.
 */
#include "app/views/Equip/EquipView.h"

#include <string>

#include "app/controllers/remind/Remind.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/Constants.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/WornItem.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/Remind.h"
#include "app/views/Dialog/ProfessionDialog.h"
#include "app/views/Equip/EquipItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr const char* kSkillScience = "upgradePlace";

std::vector<std::string> tabCaptions() {
    const lang::LangTextList* list = staticData::ui().list("equip_table");
    return list ? lang::get(*list) : std::vector<std::string>{};
}

}  // namespace

void EquipView::onCreate() {
    addEvent(event::Buildlist, &EquipView::Buildlist);
    addEvent(event::onLanguage, &EquipView::onLanguage);
}

bool EquipView::skillsOffered() const {
    return mdl::checkScience(mdl::current(), kSkillScience);
}

void EquipView::onEnterView() {
    // Entering again must not hang a second set of cells and a second skills view on the same
    // nodes.
    if (built_) return;
    built_ = true;
    status_ = TAB_STATUS_EQUIP;
    int anchor = 1;
    for (std::string_view slot : staticData::kEquipType) {
        auto cell = getApp().createViewAs<WornItem>(WornItem::kScreen);
        // The number moves on before the skip below, so a cell that cannot be made does not shift
        // the others: the third slot still goes to `equip3`.
        auto* holder = ui("equip" + std::to_string(anchor++));
        if (!cell || !holder) continue;
        cell->setEquipType(std::string(slot));
        // Half the width to the left: a cell 100 wide goes to x -50, which centres it on the
        // anchor when it is drawn from its left edge.
        cell->setPosition(-cell->contentSize().width / 2, 0);
        holder->addChild(cell->nodePtr());
    }
    auto* plate = ui("Image_7");
    auto* main = ui("main");
    auto* tabs = ui<GroupButton>("TabList");
    if (skillsOffered() && tabs) {
        tabs->setIcons(tabIcons("equip_table")).setList(tabCaptions()).setListener([this](int index) {
            onTabListIndex(index);
        });
        // Beside the tab strip the name plate stands right of the middle, at 780 in a `main` 1000
        // wide; without the strip it stands at 500.
        if (plate && main)
            plate->setPosition(main->contentSize().width * 0.78f, main->contentSize().height * 0.95f);
    } else {
        if (tabs) tabs->setVisible(false);
        if (plate && main)
            plate->setPosition(main->contentSize().width * 0.5f, main->contentSize().height * 0.95f);
    }
    // Created even without the science; refresh keeps `skill` hidden until its tab is chosen.
    if (auto* skillTab = ui("skill")) {
        if (auto skills = getApp().createView("Equip.SkillView")) skillTab->addChild(skills->nodePtr());
    }
    setTexts();
    if (auto* host = ctr::screens::host()) host->onBagShowNow(true);
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
    lang::setText(ui("player_name"), mdl::current().playerName.value_or(""));
    const std::string profession = mdl::current().profession.value_or("beginner");
    setKeyTexture(ui("profession"), "professions", profession, "images/profession/" + profession + ".png");
    refresh();
}

// Covers the ways off the screen that do not pass through onClose, which hides the panel as soon
// as the button is tapped.
void EquipView::onExitView() {
    if (auto* host = ctr::screens::host()) host->onBagHide();
}

void EquipView::refresh() {
    if (auto* equip = ui("equip")) equip->setVisible(status_ == TAB_STATUS_EQUIP);
    if (auto* skill = ui("skill")) skill->setVisible(status_ != TAB_STATUS_EQUIP);
    buildRows();
    if (auto* badge = ui<Remind>("infoSkill")) {
        ctr::remind::BadgeOf<Remind> asBadge(*badge);
        ctr::remind::show(kSkillScience, asBadge);
    }
}

void EquipView::buildRows() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    for (std::string_view slot : staticData::kEquipType) {
        auto row = getApp().createViewAs<EquipItem>("Equip.EquipItem");
        if (!row) continue;
        // Must come before the row is added, because EquipItem writes its texts on entering.
        row->setkey(std::string(slot), wornIn(std::string(slot)));
        list->pushBackCustomItem(row->nodePtr());
    }
}

void EquipView::setTexts() {
    lang::setText(ui("Text_13"), uiText("statueName"));
    // The slot's name serves as both node name and text key: `head` fills the node `head` with the
    // text `head`.
    for (std::string_view slot : staticData::kEquipType) lang::setText(ui(std::string(slot)), uiText(slot));
    if (auto* tabs = ui<GroupButton>("TabList"); tabs && skillsOffered()) tabs->setList(tabCaptions());
}

void EquipView::onTabListIndex(int index) {
    if (index == TAB_STATUS_EQUIP) onSwitchEquip();
    if (index == TAB_STATUS_SKILL) onSwitchSkill();
}

void EquipView::onSwitchEquip() {
    status_ = TAB_STATUS_EQUIP;
    refresh();
}

void EquipView::onSwitchSkill() {
    // onTabListIndex is public, so hiding the strip is not enough to keep the skills tab closed.
    if (!skillsOffered()) return;
    status_ = TAB_STATUS_SKILL;
    // Comes before refresh, which asks for the same badge again and should find it dismissed.
    ctr::remind::hide(kSkillScience);
    refresh();
}

void EquipView::onClick() {
    auto* host = ctr::screens::host();
    if (!host) return;
    if (auto* dialog =
            ctr::screens::screenAs<ProfessionDialog>(host->showTopDialog("Dialog.ProfessionDialog")))
        dialog->setKey(mdl::current().profession.value_or("beginner"));
}

void EquipView::onClose() {
    if (auto* host = ctr::screens::host()) host->onBagHide();
}

}  // namespace views
