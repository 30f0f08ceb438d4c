// The equipment screen and its skills: the slots and rows as worn, wearing into
// an occupied slot, the skills tab after `upgradePlace` with its badge, skill
// costs, effects, the dimmed button's toast, and closing with the bag panel.

#include "CustomNodes/RichText.h"
#include "app/models/gameData/Science.h"
#include "app/util/EventIds.h"
#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/WornItem.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Equip/EquipItem.h"
#include "app/views/Equip/EquipView.h"
#include "app/views/Equip/SkillItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;
using views::EquipView;

// Fixture for the equipment screen. Its helpers turn the screen's node tree into lists of cells,
// row texts and skill rows, so the tests can compare whole lists. They read the tree as it stands
// at the call, and the raw pointers they return are valid only while the screen keeps those nodes.
class EquipScreenTest : public InventoryStage {
protected:
    EquipView* open() {
        scene->showTopDialog("Equip.EquipView");
        return dialog<EquipView>("Equip.EquipView");
    }
    // The slot nodes are numbered from 1, while the returned list counts from 0: "equip1" is
    // cells()[0]. The worn item is the slot's first child, and a child of another type would give
    // a null entry.
    static std::vector<views::WornItem*> cells(EquipView& screen) {
        std::vector<views::WornItem*> out;
        for (int i = 1; i <= 5; ++i)
            out.push_back(dynamic_cast<views::WornItem*>(
                screen.ui("equip" + std::to_string(i))->children().at(0).get()));
        return out;
    }
    // Casting to a reference makes a row that is not a view throw here, instead of yielding a null
    // pointer.
    static std::vector<std::string> rowTexts(EquipView& screen) {
        std::vector<std::string> out;
        for (const auto& row : screen.ui<engine::ui::ListView>("List")->items()) {
            auto& view = dynamic_cast<mvc::View&>(*row);
            out.push_back(view.ui<engine::ui::Label>("Desc")->string());
        }
        return out;
    }
    static std::string text(mvc::View& v, const char* node) {
        return v.ui<engine::ui::Label>(node)->string();
    }
    // The list is not a direct child of the screen: the "skill" node holds a view of its own as
    // first child, and "lvSkill" is looked up inside that view.
    static std::vector<views::SkillItem*> skills(EquipView& screen) {
        std::vector<views::SkillItem*> out;
        auto* list = dynamic_cast<mvc::View&>(*screen.ui("skill")->children().at(0))
                         .ui<engine::ui::ListView>("lvSkill");
        for (const auto& item : list->items()) out.push_back(dynamic_cast<views::SkillItem*>(item.get()));
        return out;
    }
};

TEST_F(EquipScreenTest, NothingWornShowsEmptySlotsAndNoSkillsTab) {
    auto* screen = open();
    ASSERT_TRUE(screen);
    for (auto* cell : cells(*screen)) {
        EXPECT_EQ(text(*cell, "Name"), "");
        EXPECT_EQ(text(*cell, "Num"), views::typeName("equip"));
        EXPECT_FALSE(cell->ui("Image_6")->isVisible());
    }
    // Five rows, one for each slot, with the same placeholder text.
    EXPECT_EQ(rowTexts(*screen), std::vector<std::string>(5, views::uiText("noequip")));
    EXPECT_FALSE(screen->ui("TabList")->isVisible());
    EXPECT_FALSE(screen->ui("infoSkill")->isVisible());
    // Without a tab bar the panel stands in the middle, at half the width of "main".
    EXPECT_FLOAT_EQ(screen->ui("Image_7")->position().x, screen->ui("main")->contentSize().width / 2);
    EXPECT_TRUE(scene->findDialog("Bag.BagView")) << "the bag lies open beneath";
}

TEST_F(EquipScreenTest, WearingIntoAnOccupiedSlotSwapsTheItems) {
    box("bag").things.clear();
    put("bag", "meleeHat");
    put("bag", "advanHat");
    auto* screen = open();
    // The first round fills the empty head slot; the second wears a hat into the slot that is now
    // taken.
    for (const char* hat : {"meleeHat", "advanHat"}) {
        // Looked up again in each round, because wearing the first hat changes the bag. The record
        // names a stack by position and sequence number, so values kept from before could point at
        // the wrong one.
        const auto found = mdl::getItem(game(), "bag", hat);
        auto* popup = ctr::screens::screenAs<views::ItemInformation>(
            scene->showTopDialog(views::ItemInformation::kScreen));
        popup->setKey(views::ItemDetailRecord::at("bag", hat, found->pos, found->stack->seq));
        popup->onEquipWear();
        frames(15);
    }
    EXPECT_EQ(cells(*screen)[0]->equipKey(), std::optional<std::string>("advanHat"));
    EXPECT_EQ(text(*cells(*screen)[0], "Name"), views::itemName("advanHat"));
    // The exact list proves both halves of the swap: the old hat came back and the new one left
    // the bag.
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"meleeHat"});
    EXPECT_NE(rowTexts(*screen)[0], views::uiText("noequip"));

    tap(*cells(*screen)[0]->ui("Panel_1"));
    auto* popup = dialog<views::ItemInformation>(views::ItemInformation::kScreen);
    ASSERT_TRUE(popup);
    // The popup opened from a worn cell must carry the equipment box in its record; a bag record
    // would not describe the worn hat.
    EXPECT_EQ(popup->record().box, views::kEquipBox);
    popup->onEquipRemove();
    // Checked without stepping a frame: the cell and its row are refreshed within the removal
    // itself.
    EXPECT_FALSE(cells(*screen)[0]->equipKey());
    EXPECT_EQ(rowTexts(*screen)[0], views::uiText("noequip"));
}

TEST_F(EquipScreenTest, SkillsTabAfterTheScienceWithItsBadgeUntilShown) {
    // Learnt before the screen opens. Without this science the tab bar and the badge stay hidden,
    // as the test above shows.
    mdl::learnScience(game(), "upgradePlace");
    auto* screen = open();
    EXPECT_TRUE(screen->ui("TabList")->isVisible());
    EXPECT_TRUE(screen->ui("infoSkill")->isVisible());
    EXPECT_FALSE(screen->ui("skill")->isVisible());
    frames();
    // tabs() counts from 0 but tab indices count from 1, so this entry is index 2, the value
    // expected from curIndex() further down.
    tap(*screen->ui<views::GroupButton>("TabList")->tabs().at(1));
    EXPECT_EQ(screen->status(), EquipView::TAB_STATUS_SKILL);
    EXPECT_TRUE(screen->ui("skill")->isVisible());
    EXPECT_FALSE(screen->ui("infoSkill")->isVisible());
    // Showing the tab records in the game that the badge has been seen. This is why the badge
    // stays hidden when the screen is opened again below.
    EXPECT_EQ(game().remind.upgradePlace, std::optional<bool>(true));
    screen->onTabListIndex(7);
    EXPECT_EQ(screen->status(), EquipView::TAB_STATUS_SKILL) << "other tabs do nothing";
    EXPECT_EQ(skills(*screen).size(), 7u) << "no blessing yet";

    // The setting is changed before the event, since the texts are fetched again in response to
    // it.
    mdr::data().settings.lang = "cn";
    event::dispatch(event::onLanguage);
    EXPECT_EQ(text(*screen, "Text_13"), views::uiText("statueName"));
    EXPECT_EQ(screen->status(), EquipView::TAB_STATUS_SKILL) << "a language change keeps the tab";
    EXPECT_TRUE(screen->ui("skill")->isVisible());
    EXPECT_EQ(screen->ui<views::GroupButton>("TabList")->curIndex(), 2);

    // A blessing heads the list once held, with its name and description only.
    scene->closeDialog("Equip.EquipView");
    frames();
    // Holding the blessing adds one row to the seven, and it must come first. The screen is
    // reopened so that the list is built with it.
    game().skill["blood"] = 1;
    screen = open();
    const auto rows = skills(*screen);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(text(*rows[0], "Name"), lang::get(*staticData::get().skill.find("blood")->name));
    for (const char* node : {"Button_1", "Upgrade", "LevelDesc"})
        EXPECT_FALSE(rows[0]->ui(node)->isVisible());
    EXPECT_FALSE(screen->ui("infoSkill")->isVisible()) << "the skills tab was shown before";
}

TEST_F(EquipScreenTest, SkillCostsEffectsAndTheDimmedButton) {
    box("bag").things.clear();
    // Neither box can pay alone: 6 in the bag and 4 in the storage bin make exactly the 10 gold
    // for the first level.
    put("bag", "gold", 6);
    put("bigBox", "gold", 4);
    mdl::learnScience(game(), "upgradePlace");
    auto* screen = open();
    screen->onTabListIndex(2);
    frames();
    auto rows = skills(*screen);
    ASSERT_EQ(rows.size(), 7u);
    auto* melee = rows[0];
    auto* button = melee->ui<engine::ui::Button>("Button_1");
    EXPECT_TRUE(button->isBright());
    EXPECT_NE(melee->ui<customNodes::RichText>("Upgrade")->parsingString().find("10/10"), std::string::npos);
    tap(*button);
    EXPECT_EQ(game().skill["melee"], 1);
    EXPECT_FALSE(mdl::getItem(game(), "bag", "gold"));
    EXPECT_FALSE(mdl::getItem(game(), "bigBox", "gold")) << "the rest came from the storage bin";
    EXPECT_FALSE(button->isBright()) << "20 gold for the next level";
    EXPECT_EQ(button->titleColor(), (engine::Color3B{119, 119, 119}));
    frames();
    // A dimmed button still takes the tap: the level stays at 1 and the player gets a toast with
    // the reason.
    tap(*button);
    EXPECT_EQ(game().skill["melee"], 1);
    frames(2);
    EXPECT_EQ(toasts().size(), 1u) << "notenough";

    struct Case {
        std::string skill;
        int level, shown;
    };
    // The gain from "def" flattens as it rises: the first ten levels give 64, the next ten add
    // just 22. The other skills are checked at one level each.
    for (const Case& c : {Case{"def", 1, 9}, Case{"def", 5, 40}, Case{"def", 10, 64}, Case{"def", 20, 86},
                          Case{"agile", 4, 4}, Case{"farm", 4, 40}, Case{"melee", 3, 45}})
        EXPECT_EQ(views::skillEffect(c.skill, c.level), c.shown) << c.skill << " " << c.level;
}

TEST_F(EquipScreenTest, ClosingClosesTheBagPanelToo) {
    // Opening the equipment screen brings the bag panel along, so its close button has to take
    // both away.
    scene->onBagShowNow(false);
    auto* screen = open();
    frames();
    tap(*screen->ui("btnClose"));
    frames(15);
    EXPECT_FALSE(scene->findDialog("Bag.BagView"));
    EXPECT_FALSE(scene->findDialog("Equip.EquipView"));
}

TEST_F(EquipScreenTest, TheSecondLookShowsItsLayoutAsItStandsAndItsCloseButtonClosesIt) {
    // A worn hat is set up on purpose; otherwise the empty slot checked below would prove nothing.
    game().equip["meleeHat"] = "meleeHat";
    auto view = scene->showTopDialog("Equip.EquipView_new");
    // Lets the test ask after closing whether the node is gone, without keeping it alive itself.
    std::weak_ptr<engine::Node> weak = view->nodePtr();
    frames();
    EXPECT_EQ(view->ui("profession"), nullptr) << "no portrait";
    EXPECT_EQ(view->ui("Image_18"), nullptr);
    EXPECT_EQ(view->ui("Image_7")->contentSize(), (engine::Size{472.6f, 147}));
    EXPECT_EQ(view->ui("BG")->contentSize().height, 1300);
    EXPECT_TRUE(view->ui("equip1")->children().empty()) << "no worn item is shown";
    EXPECT_TRUE(view->ui<engine::ui::ListView>("List")->items().empty());
    EXPECT_FALSE(view->ui("skill")->isVisible());
    EXPECT_EQ(scene->findDialog("Bag.BagView"), nullptr) << "it brings no bag panel";
    // Drops earlier messages, so the last check covers the closing alone.
    console.clear();
    tap(*view->ui("btnClose"));
    // Gives up the test's own reference, so the node can be freed. If something else still holds
    // it, being detached from its parent also counts as closed.
    view.reset();
    frames(15);
    EXPECT_TRUE(weak.expired() || !weak.lock()->parent());
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // console.
    EXPECT_TRUE(console.empty()) << console.front();
}

}  // namespace
