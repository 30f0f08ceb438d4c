#pragma once
// The game's event bus: named broadcast events over the director's dispatcher.
// Views listen with node-bound listeners (served front-most view first, only
// while on stage, ended with their node); flows and services use fixed-priority
// listeners, which run after every node-bound one. Any listener may stop an event.

#include <any>
#include <functional>
#include <string>

#include "engine/events/EventDispatcher.h"

namespace engine {
class Node;
}

namespace event {

// The handle of a registration, for remove().
using Listener = engine::ListenerPtr;
// Receives the event; its payload is the event's userData (empty when none).
using Callback = std::function<void(engine::EventCustom&)>;

// Start-up step: the bus keeps no state of its own (the dispatcher is the
// director's), so there is nothing to prepare; kept so start-up names every module.
inline void setup() {}

// A listener bound to the node: served in scene-graph order while the node is
// in the running scene, ended when the node is cleaned up or destroyed (a pooled
// view's addEvent listeners come back when it is on stage again). A null
// node is refused with a console line and a null handle.
Listener addNodeEvent(const std::string& name, Callback callback, engine::Node* node);
// A listener that stays until removed. Lower priorities run first; the game uses 1.
Listener addEvent(const std::string& name, Callback callback, int priority = 1);
// Unregisters (a null handle does nothing); the listener is not called again, even by a dispatch under way.
void remove(const Listener& listener);
// Delivers at once, synchronously, to the listeners registered before this call.
void dispatch(const std::string& name, std::any payload = {});

}  // namespace event
