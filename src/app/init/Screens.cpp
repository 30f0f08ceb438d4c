/*
 * Builds the table that ties each screen's module name to the C++ class serving it. screens()
 * starts with an empty registry, adds the common widgets, the scenes, the dialogs and the bag and
 * equipment views itself, and passes the same registry by reference to the add...Screens functions
 * for the other areas. Placeholders are added at the end, once the real classes are in. The code
 * holds no state of its own: whatever is registered lives in the registry being passed along.
 */
#include "app/init/Screens.h"

#include "app/init/Placeholders.h"
#include "app/scenes/CoverScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Bag/BagView.h"
#include "app/views/Bag/BigBoxView.h"
#include "app/views/Bag/ProductItem.h"
#include "app/views/Bag/WornItem.h"
#include "app/views/Build/BuildItem.h"
#include "app/views/Build/BuildView.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/Guide.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Common/ItemList.h"
#include "app/views/Common/ItemList_Place.h"
#include "app/views/Common/ItemNum.h"
#include "app/views/Common/ItemType.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/Message.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/PlayerState.h"
#include "app/views/Common/ProfessionItem.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/ShopButton.h"
#include "app/views/Common/ZouMaDeng.h"
#include "app/views/Dialog/BuildInformation.h"
#include "app/views/Dialog/ChargeDialog.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/DeleteItemDialog.h"
#include "app/views/Dialog/EndDialog.h"
#include "app/views/Dialog/FixedConfirm.h"
#include "app/views/Dialog/InputNameDialog.h"
#include "app/views/Dialog/InputNameDialog_new.h"
#include "app/views/Dialog/ItemInformation.h"
#include "app/views/Dialog/LoginDialog.h"
#include "app/views/Dialog/NewGameDialog.h"
#include "app/views/Dialog/ProfessionDialog.h"
#include "app/views/Dialog/RegisterDialog.h"
#include "app/views/Dialog/SelectProfessionDialog.h"
#include "app/views/Dialog/ShopDialog.h"
#include "app/views/Dialog/StoreDialog.h"
#include "app/views/Dialog/Trade.h"
#include "app/views/Dialog/UpdateDialog.h"
#include "app/views/Equip/EquipItem.h"
#include "app/views/Equip/EquipView.h"
#include "app/views/Equip/EquipView_new.h"
#include "app/views/Equip/SkillItem.h"
#include "app/views/Equip/SkillView.h"
#include "app/views/Home/AD.h"
#include "app/views/Home/Foot.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/HomeView.h"

namespace app {

// Adds to the caller's registry and returns nothing, so it works equally on a fresh registry
// holding only these entries and in the middle of screens(). Entries from three folders are
// grouped here: Home, Build, and the two dialogs BuildInformation and UpdateDialog.
void addHomeScreens(mvc::ViewRegistry& registry) {
    // The names are plain strings that the compiler does not compare with the class names, so a
    // misspelt one still builds. Case matters too: Foot is registered under a name ending in
    // "foot", and whoever asks for it must use that spelling.
    registry.add<views::HomeView>("app.views.Home.HomeView")
        .add<views::HomeItem>("app.views.Home.HomeItem")
        .add<views::AD>("app.views.Home.AD")
        .add<views::Foot>("app.views.Home.foot")
        .add<views::BuildInformation>("app.views.Dialog.BuildInformation")
        .add<views::UpdateDialog>("app.views.Dialog.UpdateDialog")
        .add<views::BuildView>("app.views.Build.BuildView")
        .add<views::BuildItem>("app.views.Build.BuildItem");
}

// Each call builds a new registry from nothing and hands it over by value, so two callers do not
// share one. A new screen has to be added before the addPlaceholders call, either in this body or
// in one of the functions it calls.
mvc::ViewRegistry screens() {
    mvc::ViewRegistry registry;
    // Each screen joins here as registry.add<Class>("<views root>.<screen name>").
    registry.add<views::ItemList>("app.views.Common.ItemList")
        .add<views::ItemList_Place>("app.views.Common.ItemList_Place")
        .add<views::ItemType>("app.views.Common.ItemType")
        .add<views::ItemNum>("app.views.Common.ItemNum")
        .add<views::PlayerState>("app.views.Common.PlayerState")
        .add<views::NumUpDown>("app.views.Common.NumUpDown");
    // The separate statements from here on have the same effect as the chained form above, because
    // both add to the same local registry.
    registry.add<views::GroupButton>("app.views.Common.GroupButton");
    registry.add<views::ListButton>("app.views.Common.ListButton");
    registry.add<views::Remind>("app.views.Common.Remind");
    registry.add<views::QuestIcon>("app.views.Common.QuestIcon");
    registry.add<views::Guide>("app.views.Common.Guide");
    registry.add<views::ProfessionItem>("app.views.Common.ProfessionItem");
    registry.add<views::ShopButton>("app.views.Common.ShopButton");
    registry.add<views::ItemGetList>("app.views.Common.ItemGetList");
    registry.add<views::Message>("app.views.Common.Message");
    registry.add<views::ZouMaDeng>("app.views.Common.ZouMaDeng");
    // Scenes are registered beside the views but under "app.scenes.", outside the "app.views."
    // root used by the widgets and dialogs.
    registry.add<scenes::MainScene>("app.scenes.MainScene");
    // Brings in the home and build entries, which therefore must not be repeated in this function.
    addHomeScreens(registry);
    registry.add<scenes::CoverScene>("app.scenes.CoverScene")
        .add<scenes::LoadingScene>("app.scenes.LoadingScene")
        .add<views::ContinueDialog>("app.views.Dialog.ContinueDialog")
        .add<views::StoreDialog>("app.views.Dialog.StoreDialog")
        .add<views::InputNameDialog>("app.views.Dialog.InputNameDialog")
        .add<views::InputNameDialog_new>("app.views.Dialog.InputNameDialog_new")
        .add<views::SelectProfessionDialog>("app.views.Dialog.SelectProfessionDialog")
        .add<views::ProfessionDialog>("app.views.Dialog.ProfessionDialog")
        .add<views::EndDialog>("app.views.Dialog.EndDialog")
        .add<views::NewGameDialog>("app.views.Dialog.NewGameDialog")
        .add<views::LoginDialog>("app.views.Dialog.LoginDialog")
        .add<views::RegisterDialog>("app.views.Dialog.RegisterDialog");
    // The class and the last part of its name differ for one entry in this chain: WornItem serves
    // "app.views.Bag.EquipItem", while the class EquipItem serves "app.views.Equip.EquipItem". The
    // two names differ only in their folder, so swapping them would compile and put the wrong item
    // class into the bag or the equipment view.
    registry.add<views::BagItem>("app.views.Bag.BagItem")
        .add<views::BagView>("app.views.Bag.BagView")
        .add<views::BigBoxView>("app.views.Bag.BigBoxView")
        .add<views::ItemInformation>("app.views.Dialog.ItemInformation")
        .add<views::DeleteItemDialog>("app.views.Dialog.DeleteItemDialog")
        .add<views::Trade>("app.views.Dialog.Trade")
        .add<views::ChargeDialog>("app.views.Dialog.ChargeDialog")
        .add<views::ShopDialog>("app.views.Dialog.ShopDialog")
        .add<views::WornItem>("app.views.Bag.EquipItem")
        .add<views::EquipView>("app.views.Equip.EquipView")
        .add<views::EquipView_new>("app.views.Equip.EquipView_new")
        .add<views::EquipItem>("app.views.Equip.EquipItem")
        .add<views::SkillView>("app.views.Equip.SkillView")
        .add<views::SkillItem>("app.views.Equip.SkillItem")
        .add<views::ProductItem>("app.views.Bag.ProductItem")
        .add<views::TradeDialog>("app.views.Dialog.TradeDialog")
        .add<views::DropItemDialog>("app.views.Dialog.DropItemDialog");
    addLivingScreens(registry);
    addWorldScreens(registry);
    addFightScreens(registry);
    addQuestScreens(registry);
    addProductionScreens(registry);
    addAchievementScreens(registry);
    // Last: the stand-ins serve only the screens nothing above registered.
    addPlaceholders(registry);
    return registry;
}

}  // namespace app
