#pragma once
// The opening story of a new game: eight lines on a dark page that a curtain
// uncovers from the top over fifteen seconds, and a prompt to go on. A tap while
// it uncovers shows the whole page at once; a tap on the whole page fades it
// out over a second. It follows a change of language.
//
// Layout nodes: `BG` (the page, faded by "close") holding `story1` .. `story8`
// (RichText), `continueAnimation` and the curtain `Panel_11`; `lyMask1` ("onEnd",
// while uncovering) and `lyMask` ("onClose", once uncovered). Ranges "show"
// (frames 0-900), "close" (900-960). Events: `onLanguage`.

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DaiRuDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<DaiRuDialog> RESOURCE_FILENAME{"Dialog.DaiRuDialog"};
    static void describe(mvc::Methods<DaiRuDialog> m) { m.add(WH_CALLBACK(onEnd), WH_CALLBACK(onClose)); }
    // The story lines.
    static constexpr int kLines = 8;

protected:
    void onCreate() override { addEvent(event::onLanguage, &DaiRuDialog::onLanguage); }
    void onEnterView() override;

private:
    // Skips to the uncovered page and holds it there.
    void onEnd();
    // Tells the analytics the story was read; the page then fades out.
    void onClose();
    void onLanguage() { writeTexts(); }
    void writeTexts();
};

}  // namespace views
