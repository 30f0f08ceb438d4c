#pragma once
// The desktop window and its loop: input in, director stepped by real time,
// the running scene drawn only when something changed. The loop sleeps in the
// event queue while the screen is still, so an idle game costs no CPU.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/ViewMapping.h"

namespace engine {

// Window settings; the defaults are a portrait phone-shaped window.
struct AppOptions {
    std::string title = "wildhome";
    int width = 540;
    int height = 960;
};

// Whether a window can be opened here: a display is set, or a video driver was
// chosen explicitly (SDL_VIDEODRIVER, e.g. "dummy" in tests).
bool displayAvailable();

class SdlApp {
public:
    explicit SdlApp(AppOptions options = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Starts SDL and opens the window; on failure prints one line to stderr and
    // answers false. Sets the director's visible size from the window.
    bool open();
    // Runs until the window closes or the director is asked to exit; answers the
    // process exit code. The running scene is laid out at the window's size first.
    int run();

private:
    void handle(const SDL_Event& e);
    // Window size changed (or first shown): new visible size, scene laid out again.
    void relayout();
    // Sizes the running scene to the visible size and lays it out.
    void layoutScene();
    void drawFrame();
    ViewMapping windowMapping() const;

    AppOptions options_;
    bool sdlStarted_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    PointerTracker pointers_;
    Uint32 wakeEvent_ = 0;
    std::weak_ptr<Node> laidOut_;  // the scene last laid out; weak so a released scene is not kept
    bool quit_ = false;
    bool needsDraw_ = true;
};

}  // namespace engine
