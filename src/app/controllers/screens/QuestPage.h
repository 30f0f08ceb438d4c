#pragma once
// A quest page (talk, give, want, want-and-give, camp, thief) as the quest flow
// drives it: a text, and one answer. No page closes itself; the caller closes it.

#include <functional>
#include <string>

#include "app/util/lang.h"

namespace ctr::screens {

// Screen names of the quest pages.
inline constexpr const char* kQuestNormal = "Dialog.QuestNormal";
inline constexpr const char* kQuestNeedItemDialog = "Dialog.QuestNeedItemDialog";
inline constexpr const char* kQuestGiveDialog = "Dialog.QuestGiveDialog";
inline constexpr const char* kQuestNeedGiveDialog = "Dialog.QuestNeedGiveDialog";
inline constexpr const char* kQuestCampDialog = "Dialog.QuestCampDialog";
inline constexpr const char* kQuestThiefDialog = "Dialog.QuestThiefDialog";

class QuestPage {
public:
    // The answer: "ok" for the OK-type button, "close" for the close control (and
    // the camp page's leave); the thief page answers "fight", "give" or "kill".
    using Listener = std::function<void(const std::string& answer)>;

    virtual ~QuestPage() = default;
    // The event's name as title, the page text as body; the caption titles the
    // OK button of the plain talk page only. A design text follows a change of
    // language while the page is open; a plain text stays as it is.
    virtual QuestPage& setKey(const std::string& eventKey, const lang::Text& text,
                              const lang::Text& caption) = 0;
    // The function the answer goes to.
    virtual QuestPage& setListener(Listener listener) = 0;
};

}  // namespace ctr::screens
