#pragma once
// How a ranking row reads on screen: its flag, its survival time, and a name
// fitted into its box. The rows come checked from the network client.

#include <optional>
#include <string>

#include "engine/ui/Label.h"

namespace views {

// The flag image of an area code, only for a short code of letters and digits; any other code
// (missing, long, odd) shows no flag and the row stays.
std::optional<std::string> flagImage(const std::string& area);
// "<d><dayDesc>\n<h><hourDesc>" for a number of hours.
std::string survivalTime(long long hours, const std::string& dayDesc, const std::string& hourDesc);
// Shows the text in the label's fixed box: smaller, down to `least`, while its lines are taller than
// the box; what still does not fit is cut with an ellipsis, so it never spills onto the row above.
void fitText(engine::ui::Label& label, const std::string& text, float size, float least);

}  // namespace views
