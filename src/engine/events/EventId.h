#pragma once
// A broadcast event's name tied to the one payload type it carries (void: none).
// Dispatches and listeners go through the id, never the bare name, so both sides
// agree on the payload at compile time; the name is what the dispatcher keys on.

namespace engine {

template <class Payload = void>
struct EventId {
    using payload_type = Payload;
    const char* name;
};

}  // namespace engine
