// Every node name the inventory screens address is in their layouts, and every
// one of them can be created by its screen name.

#include "support/screens/InventoryStage.h"

namespace {

using inventory_test::InventoryStage;

// Builds each inventory screen named in a table and looks up, by name, the nodes its code
// addresses. A table row holds a screen, an optional layout and the node names, and one loop runs
// createView and then ui() over the rows. The fixture adds nothing to InventoryStage, which
// supplies the app that creates the views.
class InventoryLayoutNamesTest : public InventoryStage {};

TEST_F(InventoryLayoutNamesTest, AddressedNodesExist) {
    // The names shared by the four item cell rows below; a name added here is demanded of all four
    // layouts.
    const std::vector<std::string> cell{"Panel_1",     "Image_4",   "Image_6", "Name",
                                        "LayProgress", "pbDurable", "Num"};
    // Takes its list by value, so the shared cell names stay as they are: the seven plus three
    // extras make ten for the SuccessItem row, while the other cell rows still ask for seven.
    auto with = [](std::vector<std::string> names, std::initializer_list<const char*> more) {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    struct Case {
        const char* screen;
        // nullopt asks for no particular layout. Bag.BagItem is listed both ways, since the same
        // screen must find its nodes in either layout.
        std::optional<std::string> layout;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {"Bag.BagItem", std::nullopt, cell},
        {"Bag.BagItem", "Bag.SuccessItem", with(cell, {"complete_1", "Fly", "Fly_0"})},
        {"Bag.EquipItem", std::nullopt, cell},
        {"Bag.ProductItem", std::nullopt, cell},
        {"Bag.BagView", std::nullopt, {"lyMask", "Panel", "BG", "Panel_1", "Image_2", "lvBox", "Box"}},
        {"Bag.BigBoxView",
         std::nullopt,
         {"BG", "full", "FileNode_2", "Text_13", "btnClose", "ListView_1", "Box", "btnList"}},
        {"Dialog.ItemInformation",
         std::nullopt,
         {"BG", "ly", "Panel_5", "Text_13", "btnClose", "Desc", "TypeDesc", "Type", "effect", "TableView",
          "btnList"}},
        {"Dialog.DeleteItemDialog",
         std::nullopt,
         {"BG", "ly", "Panel_1", "btnClose", "Desc", "btnOK", "btnCancel"}},
        {"Dialog.Trade",
         std::nullopt,
         {"BG", "Panel_1", "Text_13", "btnClose", "txtInfo", "ItemGet", "Button_1", "btnGet"}},
        {"Dialog.ShopDialog",
         std::nullopt,
         {"ly", "BG", "Panel_1", "btnClose", "shop", "ItemList_buy", "send", "ItemList_send", "btnGet"}},
        {"Dialog.ChargeDialog", std::nullopt, {"BG", "NowLoading"}},
        {"Dialog.TradeDialog",
         std::nullopt,
         {"BG", "Panel_1", "Image_1", "Desc", "btnClose", "btnCancel", "btnOK"}},
        {"Dialog.DropItemDialog",
         std::nullopt,
         {"BG", "Panel_1", "Image_1", "Desc", "btnClose", "btnCancel", "btnOK"}},
        {"Equip.EquipView",
         std::nullopt,
         {"BG",         "Text_13",     "btnClose",     "main",    "Image_7",   "Image_18",
          "profession", "player_name", "layTabButton", "TabList", "infoSkill", "equip",
          "head",       "neck",        "body",         "hand",    "foot",      "equip1",
          "equip2",     "equip3",      "equip4",       "equip5",  "List",      "skill"}},
        {"Equip.EquipItem", std::nullopt, {"Image_6", "Name", "Desc"}},
        {"Equip.SkillView", std::nullopt, {"Panel_2", "lvSkill"}},
        {"Equip.SkillItem", std::nullopt, {"Image_1", "Name", "Upgrade", "LevelDesc", "Desc", "Button_1"}},
    };
    for (const auto& c : cases) {
        auto view = app->createView(c.screen, c.layout);
        // Ends the test at the first screen that cannot be created, as the lookups below go
        // through view; later rows are then not checked.
        ASSERT_TRUE(view) << c.screen;
        // A missing name does not stop the loop, so one run reports all the gaps of the screens it
        // reaches. The layout in the message tells the two Bag.BagItem rows apart.
        for (const auto& name : c.names)
            EXPECT_NE(view->ui(name), nullptr) << c.screen << " " << c.layout.value_or("") << ": " << name;
    }
}

}  // namespace
