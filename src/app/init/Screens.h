#pragma once
// Every screen of the game: the view class serving each module name below the
// views roots ("app.views.Dialog.ContinueDialog", "app.scenes.CoverScene").

#include "packages/mvc/ViewRegistry.h"

namespace app {

// The registry the application creates its screens from.
mvc::ViewRegistry screens();

}  // namespace app
