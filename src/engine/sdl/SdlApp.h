#pragma once
// The desktop window and its loop: input in, director stepped by real time,
// the running scene drawn only when something changed. The loop sleeps in the
// event queue while the screen is still, so an idle game costs no CPU.

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Dirty.h"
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
// Whether SDL settled on a video driver that shows no window (off-screen, dummy)
// although SDL_VIDEODRIVER (asked, may be null) did not name it: the display
// could not be reached.
bool windowlessDriverUnasked(const char* driver, const char* asked);

class SdlApp {
public:
    // Frames presented and steps run so far (what the loop's pacing costs, for benchmarks).
    uint64_t framesDrawn() const { return framesDrawn_.load(); }
    uint64_t stepsRun() const { return stepsRun_.load(); }
    // Frames that drew only the area that changed.
    uint64_t partialFrames() const { return partialFrames_.load(); }
    // The picture last shown in the window (screenshots); null before the first frame
    // or when the renderer keeps no picture.
    SurfacePtr capture();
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
    // One frame of the loop, on whatever clock the caller keeps: the director stepped by
    // the seconds, a newly arrived scene laid out, and a picture drawn and presented only
    // when something that shows changed. Answers whether one was presented.
    bool runFrame(double seconds);
    // Called after every frame shown in the window, on the loop thread (start-up
    // measurement); an empty function removes it.
    void setFramePresented(std::function<void()> observer) { framePresented_ = std::move(observer); }
    // Asked when the window is told to close: whether to close now (the game asks the player first
    // when closing would lose progress). Without one the window closes at once.
    void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }
    // The clock, in seconds, that run() paces its frames by: the steady clock unless set (a test
    // runs the real loop on a virtual clock); an empty function restores the steady clock.
    void setLoopClock(std::function<double()> seconds) { loopClock_ = std::move(seconds); }

private:
    void handle(const SDL_Event& e);
    // Window size changed (or first shown): new visible size, scene laid out again.
    void relayout();
    // Sizes the running scene to the visible size and lays it out.
    void layoutScene();
    // Draws what changed into the kept picture and shows it: the whole picture when
    // asked or unknown, else only the damaged area. Answers false, drawing and showing
    // nothing, when no change shows.
    bool drawFrame(const Damage& damage);
    // The kept picture of the window's size, made afresh when missing or resized;
    // false when the renderer cannot keep one (every frame is then drawn whole).
    bool ensureFrameTexture(int w, int h);
    ViewMapping windowMapping() const;
    // The display's refresh rate in hertz; 0 when it does not say.
    int refreshRate() const;

    AppOptions options_;
    std::atomic<uint64_t> framesDrawn_{0}, stepsRun_{0}, partialFrames_{0};
    bool sdlStarted_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    // The picture drawn so far: frames draw into it and copy it to the window, so
    // what did not change need not be drawn again (window buffers are not kept).
    TexturePtr frame_;
    bool frameFresh_ = false;  // made since the last frame: nothing drawn in it yet
    PointerTracker pointers_;
    Uint32 wakeEvent_ = 0;
    std::weak_ptr<Node> laidOut_;  // the scene last laid out; weak so a released scene is not kept
    std::optional<std::pair<int, int>> laidOutSize_;  // the window's pixels at the last layout
    bool quit_ = false;
    bool needsDraw_ = true;
    std::function<void()> framePresented_;
    std::function<bool()> closeQuery_;
    std::function<double()> loopClock_;
};

}  // namespace engine
