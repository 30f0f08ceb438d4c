#pragma once
// Window input turned into the game's input: keys it uses, and the mouse and
// fingers as touches in design coordinates.

#include <SDL.h>

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/events/Input.h"
#include "engine/sdl/ViewMapping.h"

namespace engine {

// The game key for an SDL key; nothing for keys the game does not use.
std::optional<Key> mapKey(SDL_Keycode key);
// Whether holding the key down should repeat it (editing and moving keys do;
// Back, Menu and Enter must not fire twice from one press).
bool keyRepeats(Key key);

// Follows the left mouse button (touch id 0) and fingers (ids from 1) and
// reports their touches; mouse events SDL synthesizes from fingers are ignored.
class PointerTracker {
public:
    using TouchSink = std::function<void(TouchPhase, int id, Vec2 designPoint)>;

    explicit PointerTracker(TouchSink sink) : sink_(std::move(sink)) {}

    // Handles one event; window maps window coordinates (points) to design space.
    void handle(const SDL_Event& e, const ViewMapping& window);
    // Cancels every touch in progress (the window lost focus mid-press).
    void cancelAll();
    bool mouseDown() const { return mouseDown_; }

private:
    int fingerSlot(SDL_FingerID finger);

    TouchSink sink_;
    bool mouseDown_ = false;
    Vec2 mouseAt_;
    std::unordered_map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
    std::unordered_map<int, Vec2> fingerAt_;         // touch id -> last design point
};

}  // namespace engine
