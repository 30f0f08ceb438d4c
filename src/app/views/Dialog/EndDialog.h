#pragma once
// The ending story of a won game: eight lines uncovered from the top of a dark
// page within 15 s (a tap shows them all at once), then a tap asks whether the
// hero stays in the world ("choose_desc": 1 stays, 0 ends the game).
//
// Layout nodes: `BG` (the page), `endstory1`..`endstory8` (rich-text lines),
// `continueAnimation` (the hint), `Panel_11` (the curtain), `lyMask` (choice
// layer, "onClose"), `lyMask1` (skip layer, "onEnd"). Ranges: show (0-900), close.

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class EndDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<EndDialog> RESOURCE_FILENAME{"Dialog.EndDialog"};
    static void describe(mvc::Methods<EndDialog> m) { m.add(WH_CALLBACK(onEnd), WH_CALLBACK(onClose)); }

protected:
    // Sets the eight lines and the hint in the current language.
    void onEnterView() override;

private:
    // Skip: the show jumps to its last frame and holds there.
    void onEnd();
    // Choice: asks "choose_desc"; the ending then fades out through the view base.
    void onClose();
};

}  // namespace views
