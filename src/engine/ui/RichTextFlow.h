#pragma once
// The elements of a rich-text label and how they flow into rows: text runs
// break at line-break opportunities of the text as a whole (so a word split
// over two runs stays whole), images and nodes are unbreakable boxes, and
// line feeds end rows. Pure layout, measured with engine::textMetrics().

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

namespace engine::ui {

// A run of text in its own style; it may be broken over several rows.
struct RichTextElement {
    std::string text;
    Color3B color;
    uint8_t opacity = 255;
    std::string font;  // empty: the back end's default font
    float size = 24;   // design units; below 1 counts as 1
    Color4B outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // 0: no outline

    // The style it measures and draws with (colour and opacity included).
    TextStyle style() const;
};

// A texture drawn at a given size, tinted.
struct RichImageElement {
    std::string texture;
    Size size;
    Color3B color;
    uint8_t opacity = 255;
};

// Any node, placed by its content size; the label keeps it as a child.
struct RichNodeElement {
    Node::Ptr node;
};

// Ends the current row.
struct RichNewLineElement {};

using RichElement = std::variant<RichTextElement, RichImageElement, RichNodeElement, RichNewLineElement>;

// Vertical place of an element inside a row taller than itself.
enum class RichRowAlign { Bottom, Center, Top };

// One element (or the part of a text element) placed on a row.
struct RichPiece {
    size_t element = 0;  // index into the element list
    std::string text;    // the characters shown, for a text element
    Rect rect;           // in the layout box: origin bottom-left, y up
};

// One row: its pieces left to right and its extent.
struct RichRow {
    std::vector<RichPiece> pieces;
    float width = 0;   // of its pieces, trailing blanks excluded
    float height = 0;  // of its tallest element
};

// The flowed elements. size: wrapWidth wide when wrapping, else as wide as
// the widest row; as high as the rows stacked from the top.
struct RichLayout {
    std::vector<RichRow> rows;
    Size size;
};

struct RichFlowOptions {
    float wrapWidth = 0;  // 0 or less: break rows only at line feeds
    TextStyle::HAlign hAlign = TextStyle::HAlign::Left;
    RichRowAlign vAlign = RichRowAlign::Bottom;
};

// Flows the elements into rows. A row that holds only a line break is as high
// as a line of the nearest text element before it (0 when there is none).
RichLayout flowRichElements(const std::vector<RichElement>& elements, const RichFlowOptions& options);

}  // namespace engine::ui
