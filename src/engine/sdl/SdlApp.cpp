#include "engine/sdl/SdlApp.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Resolution.h"
#include "engine/core/Director.h"
#include "engine/core/Dirty.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/sdl/LoopTiming.h"

namespace engine {
namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

bool displayAvailable() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

SdlApp::SdlApp(AppOptions options)
    : options_(std::move(options)),
      pointers_([](TouchPhase phase, int id, Vec2 p) { director().input().touch(phase, id, p); }) {}

SdlApp::~SdlApp() {
    director().setWakeUp(nullptr);
    canvas_.reset();  // its textures belong to the renderer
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "wildhome: cannot start video: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        std::fprintf(stderr, "wildhome: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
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

ViewMapping SdlApp::windowMapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return ViewMapping::fill(director().visibleSize(), w, h);
}

void SdlApp::relayout() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    Size visible = designSizeForFrame(static_cast<float>(w), static_cast<float>(h));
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
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) relayout();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) needsDraw_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers_.cancelAll();
            return;
        case SDL_RENDER_DEVICE_RESET:
            // The renderer lost its textures: the caches start afresh.
            canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
            needsDraw_ = true;
            return;
        case SDL_TEXTINPUT:
            director().input().textInput(e.text.text);
            return;
        case SDL_TEXTEDITING:
            director().input().textComposition(e.edit.text);
            return;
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

void SdlApp::drawFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    canvas_->begin(director().visibleSize(), w, h);
    director().draw(*canvas_);
    SDL_RenderPresent(renderer_.get());
}

int SdlApp::run() {
    if (!canvas_) return 1;
    relayout();
    auto& d = director();
    auto lastStep = std::chrono::steady_clock::now();
    while (!quit_ && !d.exitRequested()) {
        const bool busy = d.busy();
        SDL_Event e;
        if (SDL_WaitEventTimeout(
                &e, loopWaitMillis(busy, secondsSince(lastStep), d.scheduler().secondsToNextDelay()))) {
            handle(e);
            while (!quit_ && SDL_PollEvent(&e)) handle(e);
        }
        if (quit_) break;
        const double elapsed = secondsSince(lastStep);
        lastStep = std::chrono::steady_clock::now();
        d.step(loopStepSeconds(elapsed, busy));
        // A scene that arrived since the last layout is laid out at the window's size, like the first.
        if (d.runningScenePtr() != laidOut_.lock()) layoutScene();
        // Consumed every frame, drawn or not, so a change is never carried over stale.
        const bool dirty = consumeDirty();
        if (dirty || needsDraw_) {
            drawFrame();
            needsDraw_ = false;
        }
    }
    return 0;
}

}  // namespace engine
