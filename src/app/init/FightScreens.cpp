#include "app/init/Screens.h"

namespace app {

void addFightScreens(mvc::ViewRegistry& registry) {
    (void)registry;
}

}  // namespace app
