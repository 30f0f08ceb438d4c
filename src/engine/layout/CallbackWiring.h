#pragma once
// Wires one control of a layout to the handler a view provided, by the kind
// of callback the layout names for it.

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/LayoutContext.h"

namespace engine::layout {

// The listener a callback is installed as.
enum class CallbackKind { Click, Touch, CheckBox, TextField, AnimationComplete };

// The kind of that name ("click", "touch", "checkbox", "textfield", "animationComplete").
std::optional<CallbackKind> callbackKindNamed(const std::string& name);
// The names accepted, for messages.
const char* callbackKindNames();
// Whether the node can report that kind of callback.
bool acceptsCallback(Node& node, CallbackKind kind);
// Installs the handler as the node's listener of that kind; the node must accept it.
void wireCallback(Node& node, CallbackKind kind, Handler handler);

}  // namespace engine::layout
