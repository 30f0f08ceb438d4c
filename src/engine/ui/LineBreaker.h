#pragma once
// Breaking text into lines for labels: break opportunities follow the Unicode
// line-breaking rules (spaces between words, between any two Chinese characters
// but never before closing punctuation), widths come from engine::textMetrics().

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"

namespace engine::ui {

// A place where a line may end: right after byte `offset`. Hard ones follow a
// line feed and must end the line.
struct BreakOpportunity {
    size_t offset = 0;
    bool hard = false;
};

// Every break opportunity of utf8 in order, the end of the text included (so an
// empty text has none). Ill-formed bytes count as single characters.
std::vector<BreakOpportunity> lineBreakOpportunities(std::string_view utf8);

// Byte offsets between user-perceived characters, 0 and the text's size included;
// where a word too long for any line is cut.
std::vector<size_t> characterBoundaries(std::string_view utf8);

// Length of utf8 once blanks and line-feed characters at its end are dropped;
// what a line measures and shows when it ends there.
size_t trimmedLength(std::string_view utf8);

// One line of broken text: its characters (no trailing blanks or line feed) and
// their measured width.
struct TextLine {
    std::string text;
    float width = 0;
    bool operator==(const TextLine&) const = default;
};

// Breaks utf8 into lines no wider than maxWidth where that is possible (a single
// character wider than maxWidth still takes a line of its own). Every line feed
// ends a line, so "a\n" gives "a" and an empty line; an empty text gives none.
// maxWidth <= 0 breaks at line feeds only.
std::vector<TextLine> breakLines(const std::string& utf8, const TextStyle& style, float maxWidth);

}  // namespace engine::ui
