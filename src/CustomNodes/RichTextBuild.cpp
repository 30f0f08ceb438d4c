#include "CustomNodes/RichTextBuild.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace customNodes {
namespace {

using engine::ui::Label;
using engine::ui::RichElement;
using engine::ui::RichNodeElement;
using engine::ui::RichTextElement;

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr float kLineHeightFactor = 1.2f;

// One run's element, and what the line layout needs to know of it.
struct BuiltRun {
    RichElement element;
    Label* lineLabel = nullptr;  // set for line runs
    float width = 0;             // natural width of a line run; other elements count 0
    bool newLine = false;
};

struct Line {
    size_t begin, end;  // runs [begin, end)
    float width = 0;
};

Label::HAlign hAlign(MarkupRun::Align a) {
    if (a == MarkupRun::Align::Center) return Label::HAlign::Center;
    if (a == MarkupRun::Align::End) return Label::HAlign::Right;
    return Label::HAlign::Left;
}

Label::VAlign vAlign(MarkupRun::Align a) {
    if (a == MarkupRun::Align::Center) return Label::VAlign::Center;
    if (a == MarkupRun::Align::End) return Label::VAlign::Bottom;
    return Label::VAlign::Top;
}

void outlineLike(Label& label, const RichTextStyle& style) {
    if (style.outline) label.enableOutline(style.outlineColor, style.outlineWidth);
}

// An independent label in a box of its text's natural size: one unbreakable element.
BuiltRun lineRun(const MarkupRun& run, const RichTextStyle& style) {
    auto label = Label::create(run.text.value_or(""), run.fontName.value_or(style.font),
                               run.size.value_or(style.size));
    label->setColor(run.color.value_or(style.color));
    outlineLike(*label, style);
    const engine::Size natural = label->contentSize();
    label->setTextAreaSize(natural);
    label->setTextHorizontalAlignment(hAlign(run.alignH));
    label->setTextVerticalAlignment(vAlign(run.alignV));
    BuiltRun built;
    built.lineLabel = label.get();
    built.width = natural.width;
    built.element = RichNodeElement{std::move(label)};
    return built;
}

// Flowing text that the platform label may break across rows.
BuiltRun textRun(const MarkupRun& run, const RichTextStyle& style) {
    RichTextElement e;
    e.text = run.text.value_or("");
    e.color = run.color.value_or(style.color);
    e.opacity = 255;
    e.font = run.fontName.value_or(style.font);
    e.size = run.size.value_or(style.size);
    if (style.outline) {
        e.outlineColor = style.outlineColor;
        e.outlineWidth = style.outlineWidth;
    }
    return BuiltRun{e};
}

// A picture of its own size tinted by the run's colour (never the node's);
// a picture that cannot be found takes no room.
BuiltRun imageRun(const MarkupRun& run) {
    if (run.src && engine::ui::theme().resolve(*run.src).source != engine::ui::TextureSource::Placeholder) {
        auto image = engine::ui::Image::create(*run.src);
        image->setColor(run.color.value_or(kWhite));
        return BuiltRun{RichNodeElement{std::move(image)}};
    }
    return BuiltRun{RichNodeElement{engine::Node::create()}};
}

std::vector<Line> splitLines(const std::vector<BuiltRun>& runs) {
    std::vector<Line> lines;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (lines.empty() || runs[i].newLine) lines.push_back({i, i, 0});
        lines.back().end = i + 1;
        lines.back().width += runs[i].width;
    }
    return lines;
}

// Ideographic spaces filling most of what a line leaves free, so that the
// next line cannot join its row; empty when it lacks more than one em.
RichElement pad(float freeWidth, const RichTextStyle& style) {
    const float q = freeWidth / style.size;
    const size_t n = q > 1 ? static_cast<size_t>(std::floor(q)) : 0;
    std::string spaces;
    spaces.reserve(n * kIdeographicSpace.size());
    for (size_t i = 0; i < n; ++i) spaces += kIdeographicSpace;
    auto label = Label::create(std::move(spaces), {}, style.size);
    outlineLike(*label, style);
    return RichNodeElement{std::move(label)};
}

}  // namespace

RichTextElements buildRichTextElements(const std::vector<MarkupRun>& runs, const RichTextStyle& style) {
    std::vector<BuiltRun> built;
    built.reserve(runs.size());
    bool allLine = false;  // reaches the later runs of this text only
    for (size_t i = 0; i < runs.size(); ++i) {
        const MarkupRun& run = runs[i];
        allLine = allLine || run.isAllLine;
        if (run.kind == MarkupRun::Kind::Image) {
            built.push_back(imageRun(run));
        } else if (run.isLine || allLine) {
            built.push_back(lineRun(run, style));
        } else {
            built.push_back(textRun(run, style));
        }
        built.back().newLine = i > 0 && run.isNewLine;
    }

    RichTextElements out;
    const std::vector<Line> lines = splitLines(built);
    if (lines.size() < 2) {
        for (BuiltRun& b : built) out.elements.push_back(std::move(b.element));
        return out;
    }
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const size_t count = line.end - line.begin;
        if (Label* only = built[line.begin].lineLabel; count == 1 && only)
            only->setContentSize({widest, only->contentSize().height});
        for (size_t i = line.begin; i < line.end; ++i) out.elements.push_back(std::move(built[i].element));
        if (count >= 2 && li + 1 < lines.size()) out.elements.push_back(pad(widest - line.width, style));
    }
    out.lineBox = engine::Size{widest, style.size * static_cast<float>(lines.size()) * kLineHeightFactor};
    return out;
}

}  // namespace customNodes
