/*
 * Pins, row by row, which drawing mode chooseWindowDrawing picks from the display facts alone, so
 * no window or display is needed.
 */
#include <gtest/gtest.h>

#include "engine/sdl/WindowDrawing.h"

namespace engine {
namespace {

TEST(WindowDrawing, SoftwareWhereGlCouldOnlyBeTheCpuRasteriser) {
    struct Case {
        DisplayFacts facts;
        WindowDrawing expected;
        const char* why;
    };
    // Order matters: a named renderer is honoured first, so "opengles2" stays Accelerated although
    // the rasteriser is asked for; only then do the two flags count, and only on "x11".
    const Case cases[] = {
        {{"x11", true, "", false}, WindowDrawing::Accelerated, "a desktop with direct rendering"},
        {{"x11", false, "", false}, WindowDrawing::Software, "a virtual X server"},
        {{"x11", true, "", true}, WindowDrawing::Software, "the CPU rasteriser asked for"},
        {{"x11", false, "opengl", false}, WindowDrawing::Accelerated, "a renderer the player named"},
        {{"x11", false, "opengles2", true}, WindowDrawing::Accelerated, "named beats the rasteriser"},
        {{"wayland", true, "software", false}, WindowDrawing::Software, "software named"},
        {{"wayland", false, "", true}, WindowDrawing::Accelerated, "only X11 is asked about"},
        {{"dummy", true, "", false}, WindowDrawing::Accelerated, "SDL chooses for the rest"},
    };
    for (const Case& c : cases) EXPECT_EQ(chooseWindowDrawing(c.facts), c.expected) << c.why;
}

}  // namespace
}  // namespace engine
