#pragma once
// Turns parsed markup runs into rich-text label elements, and lays texts that
// ask for new lines out as a column of lines of one width. Kept apart from
// the node so the element rules read (and test) as one piece.

#include <optional>
#include <string>
#include <vector>

#include "CustomNodes/RichTextMarkup.h"
#include "engine/ui/RichTextFlow.h"

namespace customNodes {

// The node's default style and outline, which runs without attributes take.
struct RichTextStyle {
    engine::Color3B color;
    float size = 24;
    std::string font;
    bool outline = false;
    engine::Color4B outlineColor;
    float outlineWidth = 0;
};

// The elements of one text, in order, pads included.
struct RichTextElements {
    std::vector<engine::ui::RichElement> elements;
    // Set when the text was laid out in lines: the size the node takes
    // (the widest line by default size x lines x 1.2).
    std::optional<engine::Size> lineBox;
};

// One element per run; when a run other than the first begins a new line,
// the line layout: single-run lines widened to the widest line, and a pad of
// ideographic spaces after every line but the last that has several runs.
// An `isAllLine` run makes line runs of the later runs of this text only.
RichTextElements buildRichTextElements(const std::vector<MarkupRun>& runs, const RichTextStyle& style);

}  // namespace customNodes
