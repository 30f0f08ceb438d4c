#pragma once
// What the back key may do to an open question: the scenes that host one share
// the rule, so the player meets the same behaviour on the cover and in a game.

#include "packages/mvc/View.h"

namespace scenes {

// Whether the question hides its close button: the player has to choose one of its answers, and
// the back key must leave it open (taking it away would drop what its flow does next).
bool mustAnswer(const mvc::View& question);

// The window's close button: closes at once while nothing would be lost, else asks the quit
// question (as the back key does) and answers false. A close while a question is open closes:
// the player pressed it again.
bool closeWindowNow();

}  // namespace scenes
