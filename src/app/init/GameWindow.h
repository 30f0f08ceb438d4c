#pragma once
// The game's run in its desktop window, from the first frame to the window closing: the close
// button asks the player first where closing would lose progress, and what was done at home
// since the last save is written on the way out.

namespace engine {
class SdlApp;
}

namespace app {

// Runs the window's loop with the game's close question until the window closes or the game
// quits, saves what may be saved here, and answers the loop's exit code.
int runGameWindow(engine::SdlApp& window);

}  // namespace app
