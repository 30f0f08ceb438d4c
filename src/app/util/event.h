#pragma once
// The game's event bus: broadcast events over the director's dispatcher, each
// named by its id in EventIds.h, which also fixes its payload's type.
// Views listen with node-bound listeners (served front-most view first, only
// while on stage, ended with their node); flows and services use fixed-priority
// listeners, which run after every node-bound one. Any listener may stop an event.

#include <functional>
#include <type_traits>
#include <utility>

#include "app/util/EventIds.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
class Node;
}

namespace event {

// The handle of a registration, for remove().
using Listener = engine::ListenerPtr;
// What a listener of an event with that payload receives; one without a payload gets the event alone.
template <class P>
struct Handler {
    using type = std::function<void(engine::EventCustom&, const P&)>;
};
template <>
struct Handler<void> {
    using type = std::function<void(engine::EventCustom&)>;
};
template <class P>
using HandlerOf = typename Handler<P>::type;

namespace detail {

using Raw = std::function<void(engine::EventCustom&)>;
Listener addNode(const char* name, Raw callback, engine::Node* node);
Listener addFixed(const char* name, Raw callback, int priority);
void send(const char* name, std::any payload);

// Hands the listener the payload its id names: only typed dispatches reach it.
template <class P>
Raw unwrap(HandlerOf<P> callback) {
    if constexpr (std::is_void_v<P>) {
        return callback;
    } else {
        return [callback = std::move(callback)](engine::EventCustom& e) {
            if (const P* payload = std::any_cast<P>(&e.userData)) callback(e, *payload);
        };
    }
}

}  // namespace detail

// Start-up step: the bus keeps no state of its own (the dispatcher is the
// director's), so there is nothing to prepare; kept so start-up names every module.
inline void setup() {}

// A listener bound to the node: served in scene-graph order while the node is
// in the running scene, ended when the node is cleaned up or destroyed (a pooled
// view's listeners come back when it is on stage again). A null
// node is refused with a console line and a null handle.
template <class P>
Listener addNodeEvent(const Id<P>& id, std::type_identity_t<HandlerOf<P>> callback, engine::Node* node) {
    return detail::addNode(id.name, detail::unwrap<P>(std::move(callback)), node);
}
// A listener that stays until removed. Lower priorities run first; the game uses 1.
template <class P>
Listener addEvent(const Id<P>& id, std::type_identity_t<HandlerOf<P>> callback, int priority = 1) {
    return detail::addFixed(id.name, detail::unwrap<P>(std::move(callback)), priority);
}
// Unregisters (a null handle does nothing); the listener is not called again, even by a dispatch under way.
void remove(const Listener& listener);
// Delivers at once, synchronously, to the listeners registered before this call.
inline void dispatch(const Id<>& id) {
    detail::send(id.name, {});
}
template <class P>
requires(!std::is_void_v<P>) void dispatch(const Id<P>& id, std::type_identity_t<P> payload) {
    detail::send(id.name, std::any(std::move(payload)));
}

}  // namespace event
