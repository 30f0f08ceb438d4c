#pragma once
// The tutorial engine (`ctr::guide`): during the first minutes of a game it
// puts the hand pointer ("Common.Guide") on the control the player is to
// touch next. The main scene tells it when a main view or a dialog has been
// shown; one frame later it looks for a usable step of the current stage on
// that screen and points there. Stages move on when their completion holds.
// A game past a stage's quests is past the stage. Once the last stage is passed every
// call does nothing.

#include <string>

namespace mvc {
class View;
}

namespace ctr::guide {

// A main view was shown (by the main scene, and again by the world map once its
// markers exist): forgets the screens seen before, keeps the pointer current as the
// view's items and buildings change, and points on the view.
void onEnterView(const std::string& screen, mvc::View& view);
// A dialog was shown in the lower, top or bag panel layer: points on it, and when a
// step applied, points back at the screen before it once the dialog closes. A dialog no
// step points into takes the hand away until it closes.
void onShowDialog(const std::string& screen, mvc::View& dialog);
// Checks the stage's completion and points again on the newest screen still open
// (a widget rebuilt its buttons, the bag or buildings changed, a dialog closed).
void refreshGuideView();
// Forgets the pointer and the screens seen (a fresh run; tests start here).
void reset();

}  // namespace ctr::guide
