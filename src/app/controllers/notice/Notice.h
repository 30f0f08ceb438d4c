#pragma once
// The notice controller (`ctr::notice`): the toast queue every short message of
// the game goes through, the notice-board poll that feeds the marquee, and the
// player's milestones posted to the notice server (through the network client
// of ctr::screens::net()).

#include <string>
#include <variant>
#include <vector>

#include "app/util/LangText.h"

namespace ctr::notice {

// What a toast shows: a plain text or rich-text line, or a text in three languages
// (shown in the language current when it comes up).
using ToastText = std::variant<std::string, lang::LangText>;

// Start-up step: achievement announcements go through the toast queue.
void setup();

// Queues a toast. A text equal to the last one still waiting is dropped; toasts show
// one at a time, 0.5 s apart, the first at once, whatever scene is running by then.
void pushMessage(ToastText text);
// Queues the text of a key of the MESSAGE group (a console line when it has none).
void pushMessageKey(const std::string& messageKey);
// The refusal naming a missing tool (MESSAGE `needtool` with the item's name), in every language.
ToastText toolText(const std::string& itemKey);

// Starts the notice-board poll: each notice text goes to the marquee as the std::string
// payload of `onPushMessage` (made safe for rich text). While one poll runs (it outlives games and scenes),
// a further call does nothing.
void start();
// Posts a milestone (a key of the NOTICE group) with its arguments, one frame later.
void push(const std::string& key, std::vector<std::string> args);

// Drops waiting toasts and ends both loops: a fresh process state (tests start here).
void reset();

}  // namespace ctr::notice
