#pragma once
// The one quest page a conversation holds, and the waits on its answers. At
// most one conversation runs: a new one takes the open page over (re-keying it
// when it needs the same screen) and the one it replaces is destroyed with the
// flow waiting in it, so it never resumes. A page closed behind the
// controller's back (every dialog closed at once) is never re-keyed, and its
// conversation is dropped as soon as that is noticed.

#include <memory>
#include <string>

#include "app/util/async.h"
#include "app/util/lang.h"

namespace ctr::quest {

struct Talk;
// A flow's hold on its conversation: weak, so that the conversation (which owns
// the waiting flow) is never kept alive by the flow itself.
using TalkRef = std::weak_ptr<Talk>;

// Starts a conversation in place of the running one, keeping its page when that
// is still open; the replaced conversation ends here.
TalkRef startTalk();
// Whether the conversation still runs (it was not taken over or dropped).
bool isCurrent(const TalkRef& talk);
// Inside a flow: shows a page (the event key titles it, the text is its body,
// the caption titles the plain page's button) and gives the answer ("ok",
// "close", or the thief page's "fight", "give", "kill"). One answer per showing:
// a second tap, or a tap on a page that already left, answers nothing.
async::AsyncFunc<std::string> ask(TalkRef talk, std::string screen, std::string eventKey, lang::Text text,
                                  lang::Text caption);
// Closes the conversation's page (close animation) and ends the conversation.
void endTalk(const TalkRef& talk);
// Drops the running conversation without touching the screen (a fresh run).
void resetTalks();

}  // namespace ctr::quest
