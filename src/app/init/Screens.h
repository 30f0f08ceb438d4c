#pragma once
// Every screen of the game: the view class serving each module name below the
// views roots ("app.views.Dialog.ContinueDialog", "app.scenes.CoverScene").

#include "packages/mvc/ViewRegistry.h"

namespace app {

// The home screen, its tiles, the build list and the building dialogs (tests of the home stage
// register these alone).
void addHomeScreens(mvc::ViewRegistry& registry);
// The registry the application creates its screens from.
mvc::ViewRegistry screens();

}  // namespace app
