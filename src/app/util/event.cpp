#include "app/util/event.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace event {

Listener addNodeEvent(const std::string& name, Callback callback, engine::Node* node) {
    // Without a node the dispatcher would take it for a fixed-priority listener.
    if (!node) {
        engine::log::error("event: node listener for \"" + name + "\" without a node; not added");
        return nullptr;
    }
    return engine::director().events().addNodeListener(name, std::move(callback), node);
}

Listener addEvent(const std::string& name, Callback callback, int priority) {
    return engine::director().events().addFixedListener(name, std::move(callback), priority);
}

void remove(const Listener& listener) {
    engine::director().events().remove(listener);
}

void dispatch(const std::string& name, std::any payload) {
    engine::director().events().dispatch(name, std::move(payload));
}

}  // namespace event
