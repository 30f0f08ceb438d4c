#include "app/init/Screens.h"

namespace app {

mvc::ViewRegistry screens() {
    mvc::ViewRegistry registry;
    // Each screen joins here as registry.add<Class>("<views root>.<screen name>").
    return registry;
}

}  // namespace app
