#pragma once
// The lines of a fight (VALUE group FIGHT) in the current language, and the
// channel that carries them to the fight screen and the message log.

#include <string>
#include <string_view>
#include <vector>

namespace ctr::fight {

// The FIGHT text of a key with %s1, %s2 ... filled by the arguments (made safe for rich text);
// the key itself, with a console line, when the data has no such text.
std::string fightLine(std::string_view key, const std::vector<std::string>& args = {});
// Sends a line to the fight screen (`onFightMessage`), which writes it to the message log.
void pushMsg(const std::string& text);

}  // namespace ctr::fight
