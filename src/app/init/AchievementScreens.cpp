/*
 * Registers the view classes for settings, language, achievements, ranking and debugging under the
 * module names they are looked up by. The one function runs a chain of add calls on the registry
 * it is given and keeps nothing itself.
 */
#include "app/init/Screens.h"
#include "app/views/Debug/DebugItem.h"
#include "app/views/Debug/DebugView.h"
#include "app/views/Ranking/RankingItem.h"
#include "app/views/Ranking/RankingView.h"
#include "app/views/Setting/Language.h"
#include "app/views/Setting/LanguageItem.h"
#include "app/views/Setting/SettingView.h"
#include "app/views/Success/GetEffect.h"
#include "app/views/Success/LoadingBar.h"
#include "app/views/Success/SuccessItem.h"
#include "app/views/Success/SuccessView.h"

namespace app {

void addAchievementScreens(mvc::ViewRegistry& registry) {
    // A key is "app.views." plus folder and class name, the form addPlaceholders also builds from
    // a screen name, so renaming a screen means changing its key too.
    registry.add<views::SettingView>("app.views.Setting.SettingView")
        .add<views::Language>("app.views.Setting.Language")
        .add<views::LanguageItem>("app.views.Setting.LanguageItem")
        .add<views::SuccessView>("app.views.Success.SuccessView")
        .add<views::SuccessItem>("app.views.Success.SuccessItem")
        .add<views::LoadingBar>("app.views.Success.LoadingBar")
        .add<views::GetEffect>("app.views.Success.GetEffect")
        .add<views::RankingView>("app.views.Ranking.RankingView")
        .add<views::RankingItem>("app.views.Ranking.RankingItem")
        .add<views::DebugView>("app.views.Debug.DebugView")
        .add<views::DebugItem>("app.views.Debug.DebugItem");
}

}  // namespace app
