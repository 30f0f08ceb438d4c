#include "app/init/Screens.h"
#include "app/views/Setting/Language.h"
#include "app/views/Setting/LanguageItem.h"
#include "app/views/Setting/SettingView.h"

namespace app {

void addAchievementScreens(mvc::ViewRegistry& registry) {
    registry.add<views::SettingView>("app.views.Setting.SettingView")
        .add<views::Language>("app.views.Setting.Language")
        .add<views::LanguageItem>("app.views.Setting.LanguageItem");
}

}  // namespace app
