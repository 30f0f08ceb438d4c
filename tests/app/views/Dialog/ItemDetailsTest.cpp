// The item details popup and the discard confirmation: the buttons each place
// and type offers, the property chips, Use while a stack is left, Claim, Take
// off with a full bag, and each action acting once on the stack it showed.

#include "app/views/Bag/BagTexts.h"
#include "app/views/Bag/InventoryStage.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Dialog/DeleteItemDialog.h"
#include "app/views/Dialog/ItemInformation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using inventory_test::InventoryStage;
using views::ItemDetailRecord;
using views::ItemInformation;

class ItemDetailsTest : public InventoryStage {
protected:
    ItemInformation* open(const ItemDetailRecord& record) {
        auto* popup = ctr::screens::screenAs<ItemInformation>(scene->showTopDialog(ItemInformation::kScreen));
        popup->setKey(record);
        frames();  // the button row is built a frame later
        return popup;
    }
    ItemInformation* openBag(int pos) {
        const auto& s = box("bag").things.at(pos - 1);
        return open(ItemDetailRecord::at("bag", s.key, pos, s.seq));
    }
    static std::vector<std::string> buttons(ItemInformation& popup) {
        std::vector<std::string> out;
        auto* row = popup.ui<views::ListButton>("btnList");
        if (!row->isVisible()) return out;
        for (auto* button : row->getChildren())
            if (button->isVisible()) out.push_back(button->titleText());
        return out;
    }
    bool isOpen() const { return scene->findDialog(ItemInformation::kScreen) != nullptr; }
};

TEST_F(ItemDetailsTest, ButtonsByPlaceAndType) {
    box("bag").things.clear();
    put("bag", "bread", 3);    // 1 usable food
    put("bag", "meleeHat");    // 2 equipment
    put("bag", "dungeonKey");  // 3 keep
    put("bag", "wood", 4);     // 4 material
    struct Case {
        ItemDetailRecord record;
        std::vector<std::string> shown;
    };
    auto bag = [](int pos) {
        const auto& s = box("bag").things.at(pos - 1);
        return ItemDetailRecord::at("bag", s.key, pos, s.seq);
    };
    ItemDetailRecord gift = ItemDetailRecord::at(views::kVirtualAch, "gold", -1);
    gift.count = 5;
    gift.percent = 10;
    gift.percentnow = 3;
    gift.sign = "g";
    for (const Case& c :
         {Case{bag(1), {"Use", "Drop"}}, Case{bag(2), {"Wear", "Drop"}}, Case{bag(3), {}},
          Case{bag(4), {"Drop"}}, Case{ItemDetailRecord::at(views::kEquipBox, "meleeHat", 0), {"Take off"}},
          Case{ItemDetailRecord::at(views::kVirtualCook, "bread", -1), {}}, Case{gift, {"Claim"}},
          Case{ItemDetailRecord::at("well", "water", 1), {"Obtain"}}}) {
        auto* popup = open(c.record);
        EXPECT_EQ(buttons(*popup), c.shown) << c.record.box << " " << c.record.key;
        scene->closeDialog(ItemInformation::kScreen);
        frames(15);
    }
    game().equip["meleeHat"] = "meleeHat";
    EXPECT_EQ(buttons(*open(bag(2))), std::vector<std::string>{"Drop"}) << "a worn key shows no Wear";
}

TEST_F(ItemDetailsTest, WeaponShowsItsTypeAndWhiteChipsWithWearLeft) {
    box("bag").things.clear();
    put("bag", "knife", 1, 3.7);
    auto* popup = openBag(1);
    EXPECT_EQ(popup->ui<engine::ui::Label>("Type")->string(), views::uiText("melee"));
    EXPECT_EQ(popup->ui<engine::ui::Label>("Text_13")->string(), views::itemName("knife"));
    // attack, damage, durability, 57/60, range, reach: words split at blanks
    EXPECT_GE(popup->ui("TableView")->children().size(), 6u);
}

TEST_F(ItemDetailsTest, UseKeepsThePopupWhileAStackIsLeft) {
    box("bag").things.clear();
    put("bag", "bread", 2);
    game().player.states["full"].amount = 10;
    auto* popup = openBag(1);
    popup->onUse();
    EXPECT_EQ(box("bag").things.at(0).amount, 1);
    EXPECT_FALSE(popup->isClosing());
    popup->onUse();
    EXPECT_TRUE(box("bag").things.empty());
    EXPECT_TRUE(popup->isClosing()) << "the last unit closes it";
    popup->onUse();
    EXPECT_TRUE(box("bag").things.empty());
}

TEST_F(ItemDetailsTest, ActionsActOnceAndOnlyOnTheStackShown) {
    box("bag").things.clear();
    put("bag", "wood", 2);
    put("bag", "iron", 3);
    std::vector<int> given;
    auto taker = event::addEvent(
        "onGiveItem", [&](engine::EventCustom& e) { given.push_back(std::any_cast<int>(e.userData)); });
    auto* popup = openBag(2);                            // the stone
    box("bag").things.erase(box("bag").things.begin());  // the stone moves up to slot 1
    popup->onGive();
    popup->onGive();  // a second tap while it fades out
    EXPECT_EQ(given, std::vector<int>{1}) << "given once, at the stone's new slot";
    event::remove(taker);

    frames(15);
    put("bag", "wood", 2);
    auto* again = openBag(2);  // wood, slot 2
    again->onDelete();
    auto* confirm = dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen);
    ASSERT_TRUE(confirm);
    box("bag").things.erase(box("bag").things.begin());  // the wood moves up to slot 1
    put("bag", "herb", 1);
    tap(*confirm->ui("btnOK"));
    tap(*confirm->ui("btnOK"));
    EXPECT_EQ(keys("bag"), std::vector<std::string>{"herb"}) << "the wood went, and only it";
    frames(15);
    EXPECT_FALSE(isOpen()) << "the popup closed on onItemDelete";
}

TEST_F(ItemDetailsTest, DiscardTakesTheWholeStackAndCancelKeepsIt) {
    box("bag").things.clear();
    for (const char* key : {"wood", "bark", "iron", "herb", "fruit"}) put("bag", key, 12);
    auto* popup = openBag(3);
    popup->onDelete();
    frames(13);
    auto* confirm = dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen);
    tap(*confirm->ui("btnCancel"));
    frames(15);
    EXPECT_EQ(box("bag").things.size(), 5u);
    EXPECT_TRUE(isOpen());
    popup->onDelete();
    frames(13);
    tap(*dialog<views::DeleteItemDialog>(views::DeleteItemDialog::kScreen)->ui("btnOK"));
    EXPECT_EQ(keys("bag"), (std::vector<std::string>{"wood", "bark", "herb", "fruit"}));
}

TEST_F(ItemDetailsTest, TakingOffWithAFullBagKeepsTheBagInItsSize) {
    game().equip["meleeHat"] = "meleeHat";
    fillUp("bag");
    auto* popup = open(ItemDetailRecord::at(views::kEquipBox, "meleeHat", 0));
    popup->onEquipRemove();
    EXPECT_EQ(static_cast<int>(box("bag").things.size()), box("bag").size);
    EXPECT_TRUE(game().equip.contains("meleeHat"));
    EXPECT_FALSE(popup->isClosing());
    frames(2);
    EXPECT_EQ(toasts().size(), 1u);
    box("bag").things.pop_back();
    popup->onEquipRemove();
    EXPECT_FALSE(game().equip.contains("meleeHat"));
    EXPECT_EQ(keys("bag").back(), "meleeHat");
}

TEST_F(ItemDetailsTest, ClaimNeedsThePointsAndRoomForEveryPiece) {
    ItemDetailRecord gift = ItemDetailRecord::at(views::kVirtualAch, "knife", -1);
    gift.count = 3;
    gift.percent = 10;
    gift.percentnow = 5;
    gift.sign = "m10";
    auto* popup = open(gift);
    popup->onGetItem();
    EXPECT_FALSE(popup->isClosing());
    scene->closeDialog(ItemInformation::kScreen);
    frames(15);

    gift.percentnow = 10;
    fillUp("bag");
    box("bag").things.resize(box("bag").size - 2);  // two free slots for three knives
    popup = open(gift);
    popup->onGetItem();
    EXPECT_FALSE(popup->isClosing());
    EXPECT_FALSE(game().achievement.click.contains("m10"));
    box("bag").things.pop_back();
    popup->onGetItem();
    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(game().achievement.click.contains("m10"));
    EXPECT_EQ(static_cast<int>(box("bag").things.size()), box("bag").size);
    frames(2);
    frames(40);
    EXPECT_EQ(toasts().size(), 2u) << "achievementnotenough, then bagfull";
}

}  // namespace
