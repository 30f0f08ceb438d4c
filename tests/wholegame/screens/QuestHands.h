#pragma once
// The real quest pages answered by touches: each answer the quest flow knows
// ("ok", "close", "fight", "give", "kill") is the button of the page that gives
// it, whichever page of a quest is open. A page the pilot has never seen is
// answered the same way, by the buttons it shows.

#include <string>

#include "app/views/Dialog/QuestPageView.h"
#include "packages/mvc/ViewRegistry.h"

namespace wholegame {

class QuestHands {
public:
    // The open quest page that still takes touches and its screen name (null: none).
    views::QuestPageView* page(std::string* screen = nullptr) const;
    // Touches the shown button that gives the answer; false when the page shows none.
    bool answer(const std::string& value);

    // Registers the real quest pages under the views root (in front of the driver's stand-ins).
    static void addPages(mvc::ViewRegistry& registry, const std::string& root);
};

}  // namespace wholegame
