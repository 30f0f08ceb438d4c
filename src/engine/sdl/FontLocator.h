#pragma once
// Finds the font the game draws all its text with: the proportional face of the family its
// set-up installs, looked up by name through fontconfig wherever it lies, and only when that is
// missing the best face covering Chinese (and Latin).

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFile {
    std::string path;
    long index = 0;
};

// The family the set-up installs.
inline constexpr const char* kGameFontFamily = "WenQuanYi Micro Hei";

// One scalable face covering simplified Chinese, with what the choice weighs.
struct FontFace {
    FontFile file;
    std::vector<std::string> families;  // every name the face answers to
    int weight = 80;                    // fontconfig's scale: 80 regular, 200 bold
    bool upright = true;
    // Dual-width or monospaced: Latin set in even cells, as pixel faces do.
    bool evenWidths = false;
    // Traditional Chinese too.
    bool coversTraditional = false;
};

// The faces covering simplified Chinese that fontconfig knows: the system's set, or the one a
// configuration file describes (tests bring their own).
std::vector<FontFace> listChineseFaces(const std::string& configFile = {});

// The game's font among the faces: the game's family's upright regular face when listed, else the
// best of the others. Proportional faces come first (a pixel face covering every script is the
// last resort, not the first), then those covering traditional Chinese too, then the nearest to
// upright regular; ties by path and face, so the choice does not depend on fontconfig's order.
std::optional<FontFile> chooseGameFont(const std::vector<FontFace>& faces);

// The game's font on this machine: chooseGameFont over the system's faces, else any font
// fontconfig knows. Nothing when there is none.
std::optional<FontFile> findGameFont();

}  // namespace engine
