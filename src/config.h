#pragma once
// Settings read at start-up and later.

namespace config {

// Diagnostics: 0 none, 1 less, 2 verbose.
inline constexpr int DEBUG = 2;
// In-game developer mode.
inline constexpr bool IS_INNER_DEBUG = false;
// The player may choose the language.
inline constexpr bool IS_MULTI_LANGUAGE = true;
// Layouts are authored at this size; the frame-size rule may widen it.
inline constexpr float DESIGN_WIDTH = 1080;
inline constexpr float DESIGN_HEIGHT = 1920;

}  // namespace config
