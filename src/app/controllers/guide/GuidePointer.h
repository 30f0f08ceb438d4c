#pragma once
// The tutorial's hand on screen: one at a time, placed on a target node as a
// step says (beside the target, on one of its children, or hosted by a node of
// the scene), left alone when it already points there.

#include <optional>
#include <string>

#include "app/models/staticData/StoryRows.h"

namespace engine {
class Node;
}
namespace mvc {
class View;
}

namespace ctr::guide {

// A node found by name in a view: its layout's node when it has a layout, else a
// node of its own tree (a view that builds its nodes in code).
engine::Node* findNamed(mvc::View& view, const std::string& name);
// On stage and drawn: a target a step may point at.
bool usable(const engine::Node* node);
// The 1-based child of a node, or null.
engine::Node* childAt(const engine::Node& node, int index);

// Shows the hand on the target for the step. Nothing when it points there already;
// otherwise the hand shown before leaves with its close animation and a new one is
// placed. True only when a new hand was placed.
bool showPointer(engine::Node& target, const staticData::GuideStep& step);
// The hand leaves with its close animation.
void closePointer();
// The hand leaves at once, unless it points into `screen` (a screen in front that it does not
// point into must not show it above its own controls, not even while it fades).
void hidePointerOutside(const engine::Node& screen);
// Forgets the hand without touching the screen.
void forgetPointer();

}  // namespace ctr::guide
