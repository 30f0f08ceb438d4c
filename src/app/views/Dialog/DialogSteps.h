#pragma once
// Steps the dungeon and fight dialogs share: asking the generic confirmation
// first, looping a screen's sound, and knowing that a dialog is already fading out.

#include <functional>
#include <string>

#include "packages/mvc/View.h"

namespace views {

// Asks the UI text of the key in the scene's top layer; `answer` hears true for OK and false
// otherwise, and only while `owner` still lives. False when no confirmation could be opened.
bool askFirst(mvc::View& owner, const std::string& key, std::function<void(bool)> answer);

// Starts the named sound of the sound table, repeated without end until it is stopped by name.
void playLooped(const std::string& name);

// Whether the dialog plays its "close" range: a tap then must not act any more.
bool isClosing(const mvc::View& dialog);

}  // namespace views
