#pragma once
// The screens the game opens that are not built yet: each is served by the
// stand-in view (views::Placeholder), which names the screen and closes.

#include <array>
#include <span>

#include "packages/mvc/ViewRegistry.h"

namespace app {

// The screen names that still need a stand-in.
std::span<const char* const> notBuilt();

// Registers the stand-in under every screen name of the list that the registry
// does not serve yet; call it after every real screen is registered.
void addPlaceholders(mvc::ViewRegistry& registry, std::span<const char* const> screens = notBuilt());

}  // namespace app
