#pragma once
// The small markup every shown text of the game is written in: font runs
// "<font color='#33FF0A' size='30'>text</font>", image runs
// "<img src='icon.png'></img>" and plain text between them. Parsing never
// fails: whatever is not a well-formed run is shown as plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace customNodes {

// One run of a text, in text order. A plain piece is a font run with only its text.
struct MarkupRun {
    // A styled stretch of text (plain pieces included) or an inline picture.
    enum class Kind { Font, Image };
    // Where a line run's text sits in its box: left/top, centre, right/bottom.
    enum class Align { Start = 0, Center = 1, End = 2 };

    Kind kind = Kind::Font;
    std::optional<std::string> text;       // none when the run holds no text
    std::optional<engine::Color3B> color;  // a value that is no colour reads as black
    std::optional<float> size;             // font size of the run
    std::optional<std::string> fontName;   // font of the run
    std::optional<std::string> src;        // the picture of an image run
    bool isLine = false;                   // build as an independent line label
    bool isNewLine = false;                // begins a new line (not on a text's first run)
    bool isAllLine = false;                // this and every later font run of the text are line runs
    Align alignH = Align::Start;           // of a line run's text across its box
    Align alignV = Align::Start;           // and up and down in it

    // Runs compare by every field (tests compare parsed texts).
    bool operator==(const MarkupRun&) const = default;
};

// The runs of a text in text order. Bars in plain text are shown as they are.
std::vector<MarkupRun> parseMarkup(std::string_view text);

}  // namespace customNodes
