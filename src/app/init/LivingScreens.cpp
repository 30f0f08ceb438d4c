/*
 * Registers the view classes for waiting, sleeping, the toilet, the well, traps and several
 * dialogs under the module names they are looked up by. addLivingScreens makes one chained run of
 * add calls on the caller's registry and holds no state. A key is "app.views." followed by folder
 * and class name, so a key that differs by a letter would leave its screen unfound under the
 * expected name.
 */
#include "app/init/Screens.h"
#include "app/views/Dialog/DaiRuDialog.h"
#include "app/views/Dialog/StatueDialog.h"
#include "app/views/Dialog/TempDialog.h"
#include "app/views/Dialog/TempItem.h"
#include "app/views/Dialog/TimeDialog.h"
#include "app/views/Dialog/TimeItem.h"
#include "app/views/Dialog/WaitDialog.h"
#include "app/views/Dialog/WarningDialog.h"
#include "app/views/Sleep/SleepView.h"
#include "app/views/Sleep/SleepView_Need.h"
#include "app/views/Toilet/FacilityRow.h"
#include "app/views/Toilet/ToiletItem.h"
#include "app/views/Toilet/ToiletView.h"
#include "app/views/Trap/TrapItem.h"
#include "app/views/Trap/TrapView.h"
#include "app/views/Well/ShitItem.h"
#include "app/views/Well/WellBoxView.h"
#include "app/views/Well/WellItem.h"

namespace app {

void addLivingScreens(mvc::ViewRegistry& registry) {
    // Two classes are called ShitItem: views::ShitItem goes under Toilet and views::well::ShitItem
    // under Well, so the namespace and the key have to be changed together.
    registry.add<views::WaitDialog>("app.views.Dialog.WaitDialog")
        .add<views::SleepView>("app.views.Sleep.SleepView")
        .add<views::SleepView_Need>("app.views.Sleep.SleepView_Need")
        .add<views::ToiletView>("app.views.Toilet.ToiletView")
        .add<views::ToiletItem>("app.views.Toilet.ToiletItem")
        .add<views::ShitItem>("app.views.Toilet.ShitItem")
        .add<views::ShowerItem>("app.views.Toilet.ShowerItem")
        .add<views::WellBoxView>("app.views.Well.WellBoxView")
        .add<views::WellItem>("app.views.Well.WellItem")
        .add<views::well::ShitItem>("app.views.Well.ShitItem")
        .add<views::TrapView>("app.views.Trap.TrapView")
        .add<views::TrapItem>("app.views.Trap.TrapItem")
        .add<views::TimeDialog>("app.views.Dialog.TimeDialog")
        .add<views::TimeItem>("app.views.Dialog.TimeItem")
        .add<views::TempDialog>("app.views.Dialog.TempDialog")
        .add<views::TempItem>("app.views.Dialog.TempItem")
        .add<views::StatueDialog>("app.views.Dialog.StatueDialog")
        .add<views::WarningDialog>("app.views.Dialog.WarningDialog")
        .add<views::DaiRuDialog>("app.views.Dialog.DaiRuDialog");
}

}  // namespace app
