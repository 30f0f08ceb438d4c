#pragma once
// What the home facilities' screens share (bed, washroom, well, traps): a
// building's name and the remaining cool-down of an action, in the current
// language, and the look of an action button that cannot act now.

#include <string>
#include <string_view>

#include "app/views/Common/ProductionLook.h"

namespace engine::ui {
class Button;
}
namespace mvc {
class View;
}

namespace views {

// The hours left on the cool-down of a facility's box ("shit", "shower"); 0 without one.
double cooldownLeft(std::string_view box);
// The TOILETVIEW_INFO cool-down text for the hours left (rounded up to whole hours,
// so a running cool-down never reads 0); empty when the cool-down is over.
std::string cooldownText(double hoursLeft);
// Writes a one-step building panel (`Name`, `Desc`, `Text_2_0`, `Require`, `Text_2_0_0`, `Time`,
// each where the view has it) for an upgrade chain: the next level's name, description, cost as
// have/need and hours; once the chain is complete, the last level marked "Max" and no cost.
void writeLevelPanel(mvc::View& view, const std::string& chain);
// Draws an action button bright with its brown title, or dimmed with a grey one; either way
// it stays tappable, so a tap on a dimmed button can say why nothing happens.
void showActionable(engine::ui::Button* button, bool actionable);

}  // namespace views
