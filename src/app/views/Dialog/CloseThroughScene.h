#pragma once
// How a dialog that closes itself leaves: through the current scene's registry
// when that holds this very dialog (so the entry is forgotten), else on its own.
// Both play the dialog's close range; a dialog already leaving is left alone.

namespace mvc {
class View;
}

namespace views {

// Closes the dialog, registered under its own screen name or not.
void closeThroughScene(mvc::View& dialog);

}  // namespace views
