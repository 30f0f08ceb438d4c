#include "app/init/Screens.h"

namespace app {

void addLivingScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
