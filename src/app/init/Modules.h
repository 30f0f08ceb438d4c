#pragma once
// The game's modules set up in their fixed order before the application exists,
// so that each module's state is ready before any game code runs.

namespace app {

// Sets up every module once per process, in order; later calls do nothing. A
// module's set-up may use only the modules before it.
void loadModules();

}  // namespace app
