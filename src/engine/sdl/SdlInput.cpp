/*
 * Turns SDL key codes into game keys, and SDL mouse and finger events into touches handed to one
 * sink. PointerTracker remembers which presses it accepted, and passes on motion and release only
 * for those, so the sink hears Began before Moved or Ended for a touch. That memory is updated
 * before the sink is called, so a sink that asks mouseDown() gets the new state. cancelAll closes
 * whatever is still open at its last known point.
 */
#include "engine/sdl/SdlInput.h"

namespace engine {

std::optional<Key> mapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

bool keyRepeats(Key key) {
    return key == Key::Backspace || key == Key::Left || key == Key::Right;
}

int PointerTracker::fingerSlot(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Ids count from 1 because the mouse reports as touch 0. With ids 1 and 3 in use, a new finger
    // gets 2. An id counts as taken once fingerAt_ holds it, so handle must store the point before
    // another finger asks for a slot.
    int id = 1;
    while (fingerAt_.count(id)) ++id;  // reuse the smallest free id
    fingers_[finger] = id;
    return id;
}

void PointerTracker::handle(const SDL_Event& e, const ViewMapping& window) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                return;
            // The bands beside or below the design are not part of the game.
            if (!window.onDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)})) return;
            mouseDown_ = true;
            mouseAt_ = window.toDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            sink_(TouchPhase::Began, 0, mouseAt_);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            // The point is not clamped: a drag that leaves the design goes on with coordinates
            // below 0 or beyond its size.
            mouseAt_ = window.toDesign({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            sink_(TouchPhase::Moved, 0, mouseAt_);
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return;
            mouseDown_ = false;
            mouseAt_ = window.toDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            sink_(TouchPhase::Ended, 0, mouseAt_);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            Vec2 p = window.toDesign({e.tfinger.x * window.pixelW, e.tfinger.y * window.pixelH});
            bool known = fingers_.count(e.tfinger.fingerId) > 0;
            // A finger that landed on a band was never recorded, so its motion and release stop
            // here, before fingerSlot would give it an id.
            if (e.type != SDL_FINGERDOWN && !known) return;
            if (e.type == SDL_FINGERDOWN &&
                (known || !window.onDesign({e.tfinger.x * window.pixelW, e.tfinger.y * window.pixelH})))
                return;
            int id = fingerSlot(e.tfinger.fingerId);
            fingerAt_[id] = p;
            if (e.type == SDL_FINGERDOWN) {
                sink_(TouchPhase::Began, id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                sink_(TouchPhase::Moved, id, p);
            } else {
                // Both entries go together; one left in fingerAt_ would keep the id taken.
                fingers_.erase(e.tfinger.fingerId);
                fingerAt_.erase(id);
                sink_(TouchPhase::Ended, id, p);
            }
            return;
        }
        default:
            return;
    }
}

void PointerTracker::cancelAll() {
    if (mouseDown_) {
        mouseDown_ = false;
        sink_(TouchPhase::Cancelled, 0, mouseAt_);
    }
    // The open touches are taken out first, so a sink that calls back into the tracker cannot
    // disturb the loop. A moved-from map has unspecified contents, hence the clear below.
    auto open = std::move(fingerAt_);
    fingers_.clear();
    fingerAt_.clear();
    for (auto& [id, at] : open) sink_(TouchPhase::Cancelled, id, at);
}

}  // namespace engine
