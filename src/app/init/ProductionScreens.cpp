#include "app/init/Screens.h"

namespace app {

void addProductionScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
