#pragma once
// Finds the font the game draws all its text with: the proportional face of the
// family its set-up installs, and only when that is missing one that covers both
// simplified and traditional Chinese (and Latin), looked up through fontconfig.

#include <optional>
#include <string>

namespace engine {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    long index = 0;
};

// The family the set-up installs, and where its package puts it.
inline constexpr const char* kGameFontFamily = "WenQuanYi Micro Hei";
inline constexpr const char* kGameFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The game's font: its package's file when present (face 0 is the proportional
// family), else the family by name through fontconfig, else findCjkFont().
std::optional<FontFile> findGameFont();

// The best scalable, proportional font covering zh-cn and zh-tw; failing that, one
// covering zh-cn; failing that, any font fontconfig knows. Nothing when there is none.
std::optional<FontFile> findCjkFont();

}  // namespace engine
