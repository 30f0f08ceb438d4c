/*
 * Passes the untyped registrations, sends and removals behind the typed templates to the
 * director's dispatcher, fetched anew on each call.
 */
#include "app/util/event.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace event {

namespace detail {

Listener addNode(const char* name, Raw callback, engine::Node* node) {
    // Without a node the dispatcher would take it for a fixed-priority listener.
    if (!node) {
        engine::log::error("event: node listener for \"" + std::string(name) +
                           "\" without a node; not added");
        return nullptr;
    }
    return engine::director().events().addNodeListener(name, std::move(callback), node);
}

Listener addFixed(const char* name, Raw callback, int priority) {
    return engine::director().events().addFixedListener(name, std::move(callback), priority);
}

// The payload must hold exactly the type its id names: any_cast does not convert, so an int sent
// for an int64_t id would silently skip the listeners expecting a payload.
void send(const char* name, std::any payload) {
    engine::director().events().dispatch(name, std::move(payload));
}

}  // namespace detail

void remove(const Listener& listener) {
    engine::director().events().remove(listener);
}

}  // namespace event
