/*
 * Collects facts about the window's display and the environment, then picks SDL's accelerated or
 * software renderer from those facts alone. The queries stay in displayFacts, so
 * chooseWindowDrawing depends on nothing but its argument.
 */
#include "engine/sdl/WindowDrawing.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

std::string envText(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // therefore read alike.
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Mesa reads the variable as a boolean: anything but "0" and "false" is true.
bool envTrue(const char* name) {
    const std::string v = envText(name);
    return !v.empty() && v != "0" && v != "false";
}

bool x11DirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // If the window cannot be queried or is not on X11, the answer is true, which leaves the
    // choice with the accelerated renderer.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
#else
    (void)window;
    return true;
#endif
}

}  // namespace

WindowDrawing chooseWindowDrawing(const DisplayFacts& facts) {
    if (facts.renderDriverAsked == "software") return WindowDrawing::Software;
    // A named driver outranks the display checks: "opengl" gives Accelerated even on an X server
    // without direct rendering.
    if (!facts.renderDriverAsked.empty()) return WindowDrawing::Accelerated;
    if (facts.videoDriver == "x11" && (!facts.directRendering || facts.softwareGlAsked))
        return WindowDrawing::Software;
    return WindowDrawing::Accelerated;
}

DisplayFacts displayFacts(SDL_Window* window) {
    DisplayFacts facts;
    if (const char* driver = SDL_GetCurrentVideoDriver()) facts.videoDriver = driver;
    if (facts.videoDriver == "x11") facts.directRendering = x11DirectRendering(window);
    facts.renderDriverAsked = envText("SDL_RENDER_DRIVER");
    facts.softwareGlAsked = envTrue("LIBGL_ALWAYS_SOFTWARE");
    return facts;
}

}  // namespace engine
