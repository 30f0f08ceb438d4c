#pragma once
// Which renderer draws the window. Where the display offers no direct rendering
// (a virtual or remote X server), OpenGL can only be the CPU rasteriser of the
// system's GL library: it loads tens of MiB of code generator and slows the first
// frame, while SDL's own software renderer draws the same picture into the
// window's shared-memory surface at once.

#include <SDL.h>

#include <string>

namespace engine {

// The renderer SDL is asked for: its accelerated one, or its own software one.
enum class WindowDrawing { Accelerated, Software };

// What the choice depends on.
struct DisplayFacts {
    std::string videoDriver;        // SDL's current video driver: "x11", "wayland", ...
    bool directRendering = true;    // X11: the server offers DRI3 or DRI2
    std::string renderDriverAsked;  // SDL_RENDER_DRIVER; empty when unset
    bool softwareGlAsked = false;   // LIBGL_ALWAYS_SOFTWARE asks for the CPU rasteriser
};

// Software when the player asked SDL for it, or on X11 where GL could only be the
// CPU rasteriser; a renderer the player named otherwise is left to SDL.
WindowDrawing chooseWindowDrawing(const DisplayFacts& facts);

// The facts of the window's display and the environment.
DisplayFacts displayFacts(SDL_Window* window);

}  // namespace engine
