#include "engine/sdl/SdlApp.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Resolution.h"
#include "engine/core/Director.h"
#include "engine/core/Dirty.h"
#include "engine/sdl/DamageDraw.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/sdl/LoopTiming.h"
#include "engine/sdl/WindowDrawing.h"

namespace engine {
namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool windowlessDriverUnasked(const char* driver, const char* asked) {
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    return !asked || name != asked;
}

bool displayAvailable() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

SdlApp::SdlApp(AppOptions options)
    : options_(std::move(options)),
      pointers_([](TouchPhase phase, int id, Vec2 p) { director().input().touch(phase, id, p); }) {}

SdlApp::~SdlApp() {
    director().setWakeUp(nullptr);
    canvas_.reset();  // its textures belong to the renderer
    frame_.reset();
    renderer_.reset();
    window_.reset();
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

bool SdlApp::open() {
    if (!displayAvailable()) {
        std::fputs("wildhome: no display found; run it on a desktop session or under xvfb-run\n", stderr);
        return false;
    }
    // Only the desktop's own display systems are tried: probing the others would
    // print their complaints, and SDL would settle on a driver that shows nothing.
    if (!envSet("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (envSet("WAYLAND_DISPLAY")) drivers = "wayland";
        if (envSet("DISPLAY")) drivers += drivers.empty() ? "x11" : ",x11";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "wildhome: cannot start video: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // SDL falls back to drivers that show nothing when the display cannot be
    // reached; a player would only see a game that never appears.
    if (windowlessDriverUnasked(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "wildhome: cannot open the display%s%s; no window can be shown\n",
                     display ? " " : "", display ? display : "");
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        std::fprintf(stderr, "wildhome: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    if (chooseWindowDrawing(displayFacts(window_.get())) == WindowDrawing::Software) {
        // SDL would otherwise show the software picture through a GL texture: the
        // rasteriser it meant to avoid. A value the player set stays.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        log::info("window: drawing in software (asked, or the display renders no GL directly)");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    } else {
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_) {
        log::info(std::string("window: no accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        std::fprintf(stderr, "wildhome: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
    installFontTextMetrics();
    // Typing (and the input method's window) only while a text field has the focus.
    SDL_StopTextInput();
    director().input().setTextInputObserver([](TextInputSink* sink) {
        if (sink) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });

    // Work posted from other threads must wake a loop asleep in the event queue.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<Uint32>(-1)) {
        Uint32 type = wakeEvent_;
        director().setWakeUp([type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    relayout();
    return true;
}

int SdlApp::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

ViewMapping SdlApp::windowMapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return ViewMapping::fit(director().visibleSize(), w, h);
}

void SdlApp::relayout() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    if (laidOutSize_ && *laidOutSize_ != std::pair{w, h}) {
        // Text and pictures were rasterised at the old size and are never drawn at it
        // again: dropped with the kept picture, memory follows the window down.
        frame_.reset();
        canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
    }
    laidOutSize_ = std::pair{w, h};
    Size visible = designSizeForWindow(static_cast<float>(w), static_cast<float>(h));
    director().setVisibleSize(visible);
    layoutScene();
    needsDraw_ = true;
}

void SdlApp::layoutScene() {
    Node::Ptr scene = director().runningScenePtr();
    laidOut_ = scene;
    if (!scene) return;
    scene->setContentSize(director().visibleSize());
    scene->doLayout();
}

void SdlApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (!closeQuery_ || closeQuery_()) quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) relayout();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) needsDraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers_.cancelAll();
            return;
        case SDL_RENDER_DEVICE_RESET:
            // The renderer lost its textures: the caches start afresh.
            frame_.reset();
            canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
            needsDraw_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
            // The kept picture's pixels are gone: the next frame draws it whole.
            needsDraw_ = true;
            return;
        case SDL_TEXTINPUT:
            director().input().textInput(e.text.text);
            return;
        case SDL_TEXTEDITING:
            director().input().textComposition(e.edit.text);
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // Where the pointer stood when the wheel turned, not when the event is read.
            const int x = e.wheel.mouseX, y = e.wheel.mouseY;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Vec2 at = windowMapping().toDesign({static_cast<float>(x), static_cast<float>(y)});
            director().input().wheel(
                at, {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            return;
        }
        case SDL_KEYDOWN: {
            std::optional<Key> key = mapKey(e.key.keysym.sym);
            if (key && (!e.key.repeat || keyRepeats(*key))) director().input().key(*key);
            return;
        }
        default:
            pointers_.handle(e, windowMapping());
            return;
    }
}

bool SdlApp::ensureFrameTexture(int w, int h) {
    int tw = 0, th = 0;
    if (frame_ && SDL_QueryTexture(frame_.get(), nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h)
        return true;
    frame_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!frame_) return false;
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    frameFresh_ = true;
    return true;
}

SurfacePtr SdlApp::capture() {
    if (!frame_ || frameFresh_) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(frame_.get(), nullptr, nullptr, &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) return nullptr;
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    const bool read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return read ? std::move(shot) : nullptr;
}

bool SdlApp::drawFrame(const Damage& damage) {
    SDL_Renderer* r = renderer_.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    const bool kept = ensureFrameTexture(w, h);
    const Size design = director().visibleSize();
    canvas_->begin(design, w, h);
    FramePart part;
    if (!frameFresh_ && !needsDraw_) {
        part = framePart(damage, *canvas_, w, h);
        if (part.nothing) return false;
        // Without a kept picture the window's buffer holds no earlier frame to draw over.
        if (!kept) part.areas.clear();
    }
    if (kept) SDL_SetRenderTarget(r, frame_.get());
    if (!part.areas.empty()) ++partialFrames_;
    drawScenePart(r, *canvas_, design, w, h, part);
    frameFresh_ = false;
    if (kept) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_RenderCopy(r, frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(r);
    return true;
}

int SdlApp::run() {
    if (!canvas_) return 1;
    relayout();
    auto& d = director();
    const double frameSeconds = frameSecondsFor(refreshRate());
    auto now = [this] { return loopClock_ ? loopClock_() : steadySeconds(); };
    // As if a frame had just passed: the first picture is drawn at once, not one frame late.
    double lastStep = now() - frameSeconds;
    while (!quit_ && !d.exitRequested()) {
        // A changed picture waits for its frame like running work does.
        const bool busy = d.busy() || isDirty() || needsDraw_;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, loopWaitMillis(busy, now() - lastStep,
                                                    d.scheduler().secondsToNextDelay(), frameSeconds))) {
            handle(e);
            while (!quit_ && SDL_PollEvent(&e)) handle(e);
        }
        if (quit_) break;
        // Input is handled at once; steps and draws come at most once per refresh.
        const double at = now();
        if (!frameDue(at - lastStep, frameSeconds)) continue;
        const double elapsed = at - lastStep;
        lastStep = at;
        runFrame(loopStepSeconds(elapsed, busy));
    }
    return 0;
}

bool SdlApp::runFrame(double seconds) {
    auto& d = director();
    d.step(seconds);
    ++stepsRun_;
    // A scene that arrived since the last layout is laid out at the window's size, like the first.
    if (d.runningScenePtr() != laidOut_.lock()) layoutScene();
    // Consumed every frame, drawn or not, so a change is never carried over stale.
    const Damage damage = consumeDamage();
    if (!damage.dirty && !needsDraw_) return false;
    if (!drawFrame(damage)) return false;
    ++framesDrawn_;
    needsDraw_ = false;
    if (framePresented_) framePresented_();
    return true;
}

}  // namespace engine
