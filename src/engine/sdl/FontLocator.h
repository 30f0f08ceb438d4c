#pragma once
// Finds the font the game draws all its text with: one that covers both
// simplified and traditional Chinese (and Latin), looked up through fontconfig
// so that no install path is hard-coded.

#include <optional>
#include <string>

namespace engine {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    long index = 0;
};

// The best scalable font covering zh-cn and zh-tw; failing that, one covering
// zh-cn; failing that, any font fontconfig knows. Nothing when there is none.
std::optional<FontFile> findCjkFont();

}  // namespace engine
