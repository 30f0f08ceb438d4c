#include "app/init/Screens.h"

namespace app {

void addAchievementScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
