#include "app/init/Screens.h"

#include "app/views/Common/ItemList.h"
#include "app/views/Common/ItemList_Place.h"
#include "app/views/Common/ItemType.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Common/PlayerState.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/ListButton.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/QuestIcon.h"
#include "app/views/Common/Guide.h"
#include "app/views/Common/ProfessionItem.h"
#include "app/views/Common/ShopButton.h"
#include "app/views/Common/ItemGetList.h"
#include "app/views/Common/Message.h"
#include "app/views/Common/ZouMaDeng.h"

namespace app {

mvc::ViewRegistry screens() {
    mvc::ViewRegistry registry;
    // Each screen joins here as registry.add<Class>("<views root>.<screen name>").
    registry.add<views::ItemList>("app.views.Common.ItemList")
        .add<views::ItemList_Place>("app.views.Common.ItemList_Place")
        .add<views::ItemType>("app.views.Common.ItemType")
        .add<views::PlayerState>("app.views.Common.PlayerState")
        .add<views::NumUpDown>("app.views.Common.NumUpDown");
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
    return registry;
}

}  // namespace app
