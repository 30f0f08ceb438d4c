#include "app/init/Screens.h"

namespace app {

void addWorldScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
