/*
 * Feeds hand-built SDL events to the key mapping and the pointer tracker and checks what comes
 * out. The key cases are a plain table. The pointer cases share a fixture whose tracker reports
 * touches through a callback into a list, so a test sends events in order and then compares the
 * recorded phases, ids and positions. The view mapping is passed along with the event, so no
 * window has to be opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/SdlInput.h"

namespace engine {
namespace {

TEST(SdlInput, MapsTheKeysTheGameUses) {
    // Several SDL keys may lead to one game key, as Escape and the Android back key do; a key the
    // game has no use for maps to nullopt.
    const std::pair<SDL_Keycode, std::optional<Key>> cases[] = {
        {SDLK_ESCAPE, Key::Back},      {SDLK_AC_BACK, Key::Back},   {SDLK_MENU, Key::Menu},
        {SDLK_APPLICATION, Key::Menu}, {SDLK_F1, Key::F1},          {SDLK_F2, Key::F2},
        {SDLK_RETURN, Key::Enter},     {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},    {SDLK_a, std::nullopt},
        {SDLK_F3, std::nullopt},
    };
    for (auto [sdl, key] : cases) EXPECT_EQ(mapKey(sdl), key) << SDL_GetKeyName(sdl);
    EXPECT_FALSE(keyRepeats(Key::Back));
    EXPECT_FALSE(keyRepeats(Key::Enter));
    EXPECT_TRUE(keyRepeats(Key::Backspace));
}

struct Seen {
    TouchPhase phase;
    int id;
    Vec2 at;
};

class PointerTrackerTest : public ::testing::Test {
protected:
    // SDL_Event is a union, so the helper must fill the member that belongs to the event type:
    // motion for moves, button for presses and releases. The button argument has no effect on a
    // move.
    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1 with y pointing down, unlike the
    // mouse's window points.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = fx, e.tfinger.y = fy;
        return e;
    }

    std::vector<Seen> seen;
    // The callback writes into seen through this, so seen is declared before the tracker and
    // outlives it.
    PointerTracker tracker{[this](TouchPhase p, int id, Vec2 at) { seen.push_back({p, id, at}); }};
    // A 540x960 window over the 1080x1920 design: one point is two design units.
    ViewMapping window = ViewMapping::fit({1080, 1920}, 540, 960);
};

TEST_F(PointerTrackerTest, LeftButtonIsTouchZeroInDesignCoordinates) {
    tracker.handle(mouse(SDL_MOUSEMOTION, 10, 10), window);  // not pressed: no touch
    tracker.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 900), window);
    tracker.handle(mouse(SDL_MOUSEMOTION, 110, 880), window);
    tracker.handle(mouse(SDL_MOUSEBUTTONUP, 120, 860), window);
    tracker.handle(mouse(SDL_MOUSEMOTION, 130, 850), window);  // released: no touch
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].id, 0);
    // 100 * 2 = 200 across, and 1920 - 900 * 2 = 120 up from the bottom.
    EXPECT_EQ(seen[0].at, (Vec2{200, 120}));  // y flipped: near the bottom of the window
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].at, (Vec2{220, 160}));
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[2].at, (Vec2{240, 200}));
}

TEST_F(PointerTrackerTest, IgnoresOtherButtonsAndMouseMadeFromFingers) {
    tracker.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), window);
    // SDL marks mouse events it makes from a touch with this id; taking them too would report one
    // finger twice.
    tracker.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window);
    tracker.handle(mouse(SDL_MOUSEBUTTONUP, 1, 1), window);  // never pressed
    EXPECT_TRUE(seen.empty());
}

TEST_F(PointerTrackerTest, FingersGetTheirOwnIdsAndFreeIdsAreReused) {
    tracker.handle(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f), window);
    tracker.handle(finger(SDL_FINGERDOWN, 777, 0.25f, 0.75f), window);
    tracker.handle(finger(SDL_FINGERMOTION, 777, 0.25f, 0.5f), window);
    tracker.handle(finger(SDL_FINGERUP, 501, 0.5f, 0.5f), window);
    tracker.handle(finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f), window);  // lifted: ignored
    tracker.handle(finger(SDL_FINGERDOWN, 900, 0.0f, 0.0f), window);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].id, 1);
    // Half of each design side: 0.5 * 1080 and 0.5 * 1920. The second finger's 0.75 is measured
    // from the top, which gives 1920 - 0.75 * 1920 = 480.
    EXPECT_EQ(seen[0].at, (Vec2{540, 960}));
    EXPECT_EQ(seen[1].id, 2);
    EXPECT_EQ(seen[1].at, (Vec2{270, 480}));
    EXPECT_EQ(seen[2].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[3].id, 1);
    // Finger ids start at 1 because 0 belongs to the mouse. While 777 still holds id 2, the next
    // finger down takes the lowest free one.
    EXPECT_EQ(seen[4].id, 1);  // the lifted finger's id is free again
    EXPECT_EQ(seen[4].at, (Vec2{0, 1920}));
}

TEST_F(PointerTrackerTest, CancelAllEndsEveryTouchOnce) {
    tracker.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100), window);
    tracker.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), window);
    seen.clear();
    tracker.cancelAll();
    // The second call finds no touch left and must report nothing, so two reports in all: one for
    // the mouse, one for the finger.
    tracker.cancelAll();
    ASSERT_EQ(seen.size(), 2u);
    for (auto& s : seen) EXPECT_EQ(s.phase, TouchPhase::Cancelled);
    EXPECT_FALSE(tracker.mouseDown());
    tracker.handle(mouse(SDL_MOUSEBUTTONUP, 100, 100), window);  // the release after a cancel is dropped
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace engine
