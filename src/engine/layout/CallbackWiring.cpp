/*
 * Turns a callback name from a layout into a kind, tells whether a node can report that kind, and
 * installs a handler for it. The calls belong in that order: wireCallback casts the node without
 * checking it, so acceptsCallback must have said yes for the same node and kind. Every kind ends
 * in the same handler signature, a node plus an optional number.
 */
#include "engine/layout/CallbackWiring.h"

#include "engine/layout/AnimationCompleteSource.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace engine::layout {

// The match is exact and case-sensitive: "click" gives Click, while "Click" gives nullopt. A new
// name also belongs in callbackKindNames, which is a separate literal.
std::optional<CallbackKind> callbackKindNamed(const std::string& name) {
    if (name == "click") return CallbackKind::Click;
    if (name == "touch") return CallbackKind::Touch;
    if (name == "checkbox") return CallbackKind::CheckBox;
    if (name == "textfield") return CallbackKind::TextField;
    if (name == "animationComplete") return CallbackKind::AnimationComplete;
    return std::nullopt;
}

const char* callbackKindNames() {
    return "click, touch, checkbox, textfield or animationComplete";
}

bool acceptsCallback(Node& node, CallbackKind kind) {
    switch (kind) {
        case CallbackKind::Click:
        case CallbackKind::Touch:
            return dynamic_cast<ui::Widget*>(&node) != nullptr;
        case CallbackKind::CheckBox:
            return dynamic_cast<ui::CheckBox*>(&node) != nullptr;
        case CallbackKind::TextField:
            return dynamic_cast<ui::TextField*>(&node) != nullptr;
        case CallbackKind::AnimationComplete:
            return dynamic_cast<AnimationCompleteSource*>(&node) != nullptr;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

void wireCallback(Node& node, CallbackKind kind, Handler handler) {
    // Listeners receive their node when called, so a cloned control reports itself.
    switch (kind) {
        // A click has no detail to report, so the handler gets nullopt; the other kinds pass their
        // event type or track as an int. Each lambda keeps its own copy of the handler, which
        // therefore outlives this call.
        case CallbackKind::Click:
            static_cast<ui::Widget&>(node).addClickEventListener(
                [handler](ui::Widget* w) { handler(w, std::nullopt); });
            break;
        case CallbackKind::Touch:
            static_cast<ui::Widget&>(node).addTouchEventListener(
                [handler](ui::Widget* w, ui::TouchEventType t) { handler(w, static_cast<int>(t)); });
            break;
        case CallbackKind::CheckBox:
            dynamic_cast<ui::CheckBox&>(node).addEventListener(
                [handler](ui::CheckBox* c, ui::CheckBoxEvent e) { handler(c, static_cast<int>(e)); });
            break;
        case CallbackKind::TextField:
            dynamic_cast<ui::TextField&>(node).addEventListener(
                [handler](ui::TextField* f, ui::TextFieldEvent e) { handler(f, static_cast<int>(e)); });
            break;
        // AnimationCompleteSource does not derive from Node, so only a dynamic_cast can cross over
        // to it. The setter replaces an earlier listener: wiring a node twice leaves the second
        // handler.
        case CallbackKind::AnimationComplete:
            dynamic_cast<AnimationCompleteSource&>(node).setAnimationCompleteListener(
                [handler](Node* n, int track) { handler(n, track); });
            break;
    }
}

}  // namespace engine::layout
