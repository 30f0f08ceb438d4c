/*
 * Registers the views and item cells of the Cook, Make, Magic, Alchemy, Science, Crop and Alco
 * folders, with the dialogs that belong to them, under their module names. The work is a single
 * chain of add calls on the caller's registry. A view and its item cell have separate entries, so
 * a new screen with its own cell needs two lines here.
 */
#include "app/init/Screens.h"
#include "app/views/Alchemy/AlchemyItem.h"
#include "app/views/Alchemy/AlchemyView.h"
#include "app/views/Alco/AlcoItem.h"
#include "app/views/Alco/AlcoView.h"
#include "app/views/Cook/CookItem.h"
#include "app/views/Cook/CookView.h"
#include "app/views/Crop/CropItem.h"
#include "app/views/Crop/CropView.h"
#include "app/views/Dialog/CompleteDialog.h"
#include "app/views/Dialog/CompleteDialog1.h"
#include "app/views/Dialog/CookDialog.h"
#include "app/views/Magic/MagicItem.h"
#include "app/views/Magic/MagicView.h"
#include "app/views/Make/MakeItem.h"
#include "app/views/Make/MakeView.h"
#include "app/views/Science/ScienceItem.h"
#include "app/views/Science/ScienceView.h"

namespace app {

void addProductionScreens(mvc::ViewRegistry& registry) {
    // CookDialog, CompleteDialog and CompleteDialog1 are keyed under Dialog, not Cook, because the
    // key follows the folder of the class. The two Complete dialogs are distinct classes and each
    // needs its own key.
    registry.add<views::CookView>("app.views.Cook.CookView")
        .add<views::CookItem>("app.views.Cook.CookItem")
        .add<views::CookDialog>("app.views.Dialog.CookDialog")
        .add<views::CompleteDialog>("app.views.Dialog.CompleteDialog")
        .add<views::CompleteDialog1>("app.views.Dialog.CompleteDialog1")
        .add<views::MakeView>("app.views.Make.MakeView")
        .add<views::MakeItem>("app.views.Make.MakeItem")
        .add<views::MagicView>("app.views.Magic.MagicView")
        .add<views::MagicItem>("app.views.Magic.MagicItem")
        .add<views::AlchemyView>("app.views.Alchemy.AlchemyView")
        .add<views::AlchemyItem>("app.views.Alchemy.AlchemyItem")
        .add<views::ScienceView>("app.views.Science.ScienceView")
        .add<views::ScienceItem>("app.views.Science.ScienceItem")
        .add<views::CropView>("app.views.Crop.CropView")
        .add<views::CropItem>("app.views.Crop.CropItem")
        .add<views::AlcoView>("app.views.Alco.AlcoView")
        .add<views::AlcoItem>("app.views.Alco.AlcoItem");
}

}  // namespace app
