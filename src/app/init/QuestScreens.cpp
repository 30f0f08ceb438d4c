#include "app/init/Screens.h"

namespace app {

void addQuestScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
