/*
 * Registers the quest dialogs and the memory screen with its item cell under their module names,
 * in one chain of add calls on the caller's registry.
 */
#include "app/init/Screens.h"
#include "app/views/Dialog/QuestCampDialog.h"
#include "app/views/Dialog/QuestGiveDialog.h"
#include "app/views/Dialog/QuestNeedGiveDialog.h"
#include "app/views/Dialog/QuestNeedItemDialog.h"
#include "app/views/Dialog/QuestNormal.h"
#include "app/views/Dialog/QuestNormalDialog.h"
#include "app/views/Dialog/QuestThiefDialog.h"
#include "app/views/Memory/MemoryView.h"
#include "app/views/Memory/QuestItem.h"

namespace app {

void addQuestScreens(mvc::ViewRegistry& registry) {
    // QuestNormal and QuestNormalDialog are different classes whose keys differ just by the
    // ending, as do QuestNeedItemDialog and QuestNeedGiveDialog in the middle, so class and key
    // must be matched with care.
    registry.add<views::QuestNormal>("app.views.Dialog.QuestNormal")
        .add<views::QuestNormalDialog>("app.views.Dialog.QuestNormalDialog")
        .add<views::QuestGiveDialog>("app.views.Dialog.QuestGiveDialog")
        .add<views::QuestNeedItemDialog>("app.views.Dialog.QuestNeedItemDialog")
        .add<views::QuestNeedGiveDialog>("app.views.Dialog.QuestNeedGiveDialog")
        .add<views::QuestCampDialog>("app.views.Dialog.QuestCampDialog")
        .add<views::QuestThiefDialog>("app.views.Dialog.QuestThiefDialog")
        .add<views::MemoryView>("app.views.Memory.MemoryView")
        .add<views::QuestItem>("app.views.Memory.QuestItem");
}

}  // namespace app
