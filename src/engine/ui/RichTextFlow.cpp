#include "engine/ui/RichTextFlow.h"

#include <algorithm>
#include <string_view>

#include "engine/render/TextMetrics.h"
#include "engine/ui/LineBreaker.h"

namespace engine::ui {

TextStyle RichTextElement::style() const {
    TextStyle s;
    s.font = font;
    s.size = std::max(size, 1.0f);
    s.color = {color.r, color.g, color.b, opacity};
    s.outlineColor = outlineColor;
    s.outlineWidth = outlineWidth;
    s.vAlign = TextStyle::VAlign::Center;
    return s;
}

namespace {

constexpr float kSlack = 1e-3f;
// Near the limit (within this share of the font size) a row's last text is measured whole.
constexpr float kMarginEm = 0.5f;
// Images and nodes stand in the text as U+FFFC, which the line rules let break on either side.
constexpr std::string_view kObject = "\xEF\xBF\xBC";

// A stretch of one element inside a segment: a byte range of a text element, or a whole object.
struct Span {
    size_t element;
    size_t begin = 0, end = 0;
};

class Flow {
public:
    Flow(const std::vector<RichElement>& elements, const RichFlowOptions& options)
        : elements_(elements), options_(options), styles_(elements.size()), lineHeights_(elements.size()) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (const auto* t = textAt(i)) {
                styles_[i] = t->style();
                lineHeights_[i] = textMetrics().lineHeight(styles_[i]);
            }
    }

    RichLayout run();

private:
    struct Item {
        size_t element;
        size_t begin, end;
        float fullWidth = -1;  // exact measure of [begin, end), blanks included, once known
        // The widths of the spans that made the item, each measured on its own,
        // added up: with and without the last span's trailing blanks.
        float guess = 0, guessShown = 0;
    };
    using Row = std::vector<Item>;

    const RichTextElement* textAt(size_t i) const { return std::get_if<RichTextElement>(&elements_[i]); }
    std::string_view textOf(const Item& item) const {
        return std::string_view(textAt(item.element)->text).substr(item.begin, item.end - item.begin);
    }
    Size objectSize(size_t i) const;
    float width(Item& item, bool trimmed);
    float height(const Item& item) const;
    float measure(size_t element, std::string_view text) const;
    bool fits(Row& row);
    void append(Row& row, const Span& span) const;
    void place(const std::vector<Span>& segment);
    void placeByCharacters(const std::vector<Span>& segment);
    void finishRow();

    const std::vector<RichElement>& elements_;
    const RichFlowOptions& options_;
    std::vector<TextStyle> styles_;
    std::vector<float> lineHeights_;
    Row row_;
    std::vector<RichRow> rows_;
    float lastTextHeight_ = 0;
};

Size Flow::objectSize(size_t i) const {
    Size s;
    if (const auto* img = std::get_if<RichImageElement>(&elements_[i])) s = img->size;
    if (const auto* n = std::get_if<RichNodeElement>(&elements_[i]); n && n->node) s = n->node->contentSize();
    return {std::max(s.width, 0.0f), std::max(s.height, 0.0f)};
}

float Flow::width(Item& item, bool trimmed) {
    if (!textAt(item.element)) return objectSize(item.element).width;
    std::string_view text = textOf(item);
    if (trimmed) text = text.substr(0, trimmedLength(text));
    if (!trimmed && item.fullWidth >= 0) return item.fullWidth;
    const float w = measure(item.element, text);
    if (!trimmed) item.fullWidth = w;
    return w;
}

float Flow::height(const Item& item) const {
    return textAt(item.element) ? lineHeights_[item.element] : objectSize(item.element).height;
}

float Flow::measure(size_t element, std::string_view text) const {
    return text.empty() ? 0.0f : textMetrics().lineWidth(std::string(text), styles_[element]);
}

// Whether the row fits as it would show if it ended here (blanks at its end
// take no room). The growing last item is judged by its summed guess and
// measured whole only near the limit: bearings and kerning across spans move
// the sum by a unit or two, far less than the margin, and measuring every
// prefix would cost a glyph lookup per character per break opportunity.
bool Flow::fits(Row& row) {
    const float limit = options_.wrapWidth;
    if (limit <= 0 || row.empty()) return true;
    float fixed = 0;
    for (size_t i = 0; i + 1 < row.size(); ++i) fixed += width(row[i], false);
    Item& last = row.back();
    if (!textAt(last.element)) return fixed + width(last, true) <= limit + kSlack;
    const float margin = styles_[last.element].size * kMarginEm;
    const float guess = fixed + last.guessShown;
    if (guess <= limit - margin) return true;
    if (guess > limit + margin) return false;
    return fixed + width(last, true) <= limit + kSlack;
}

void Flow::append(Row& row, const Span& span) const {
    float full = 0, shown = 0;
    if (textAt(span.element)) {
        const std::string_view text =
            std::string_view(textAt(span.element)->text).substr(span.begin, span.end - span.begin);
        full = measure(span.element, text);
        const size_t kept = trimmedLength(text);
        shown = kept == text.size() ? full : measure(span.element, text.substr(0, kept));
    } else {
        full = shown = objectSize(span.element).width;
    }
    if (!row.empty() && textAt(span.element) && row.back().element == span.element &&
        row.back().end == span.begin) {
        Item& last = row.back();
        last.end = span.end;
        last.fullWidth = -1;
        last.guessShown = last.guess + shown;
        last.guess += full;
        return;
    }
    row.push_back({span.element, span.begin, span.end, -1, full, shown});
}

// One unbreakable segment: on this row if it fits, else on the next; cut
// between characters only when it is wider than a whole row.
void Flow::place(const std::vector<Span>& segment) {
    if (segment.empty()) return;
    Row candidate = row_;
    for (const Span& s : segment) append(candidate, s);
    if (fits(candidate)) {
        row_ = std::move(candidate);
        return;
    }
    if (!row_.empty()) {
        finishRow();
        candidate.clear();
        for (const Span& s : segment) append(candidate, s);
        if (fits(candidate)) {
            row_ = std::move(candidate);
            return;
        }
    }
    placeByCharacters(segment);
}

void Flow::placeByCharacters(const std::vector<Span>& segment) {
    auto add = [&](const Span& s) {
        Row candidate = row_;
        append(candidate, s);
        if (!row_.empty() && !fits(candidate)) {
            finishRow();
            candidate.clear();
            append(candidate, s);
        }
        row_ = std::move(candidate);
    };
    for (const Span& s : segment) {
        const RichTextElement* t = textAt(s.element);
        if (!t) {
            add(s);
            continue;
        }
        auto cuts = characterBoundaries(std::string_view(t->text).substr(s.begin, s.end - s.begin));
        for (size_t k = 1; k < cuts.size(); ++k) add({s.element, s.begin + cuts[k - 1], s.begin + cuts[k]});
    }
}

void Flow::finishRow() {
    // Blanks and line feeds at the row's end are neither shown nor measured.
    while (!row_.empty() && textAt(row_.back().element)) {
        Item& last = row_.back();
        last.end = last.begin + trimmedLength(textOf(last));
        last.fullWidth = -1;
        if (last.end > last.begin) break;
        row_.pop_back();
    }
    RichRow row;
    for (Item& item : row_) {
        const float w = width(item, false), h = height(item);
        RichPiece piece{item.element, {}, {row.width, 0, w, h}};
        if (textAt(item.element)) piece.text = std::string(textOf(item));
        row.pieces.push_back(std::move(piece));
        row.width += w;
        row.height = std::max(row.height, h);
    }
    if (row.pieces.empty()) row.height = lastTextHeight_;
    rows_.push_back(std::move(row));
    row_.clear();
}

RichLayout Flow::run() {
    // The whole text, with one stand-in character per object, so that break
    // opportunities see across element boundaries.
    std::string para;
    std::vector<size_t> starts(elements_.size() + 1);
    for (size_t i = 0; i < elements_.size(); ++i) {
        starts[i] = para.size();
        if (const auto* t = textAt(i)) {
            para += t->text;
        } else if (std::holds_alternative<RichNewLineElement>(elements_[i])) {
            para += '\n';
        } else {
            para += kObject;
        }
    }
    starts.back() = para.size();

    const auto breaks = lineBreakOpportunities(para);
    size_t from = 0, element = 0;
    std::vector<Span> segment;
    for (const BreakOpportunity& op : breaks) {
        segment.clear();
        for (size_t i = element; i < elements_.size() && starts[i] < op.offset; ++i) {
            const size_t a = std::max(from, starts[i]), b = std::min(op.offset, starts[i + 1]);
            if (a >= b) continue;
            if (textAt(i)) {
                segment.push_back({i, a - starts[i], b - starts[i]});
                lastTextHeight_ = lineHeights_[i];
            } else if (!std::holds_alternative<RichNewLineElement>(elements_[i])) {
                segment.push_back({i});
            }
        }
        place(segment);
        if (op.hard) finishRow();
        from = op.offset;
        while (element < elements_.size() && starts[element + 1] <= from) ++element;
    }
    if (!row_.empty() || (!breaks.empty() && breaks.back().hard)) finishRow();

    RichLayout layout;
    for (const RichRow& r : rows_) {
        layout.size.width = std::max(layout.size.width, r.width);
        layout.size.height += r.height;
    }
    if (options_.wrapWidth > 0) layout.size.width = options_.wrapWidth;
    float top = layout.size.height;
    for (RichRow& r : rows_) {
        const float bottom = top - r.height;
        float dx = 0;
        if (options_.hAlign == TextStyle::HAlign::Center) dx = (layout.size.width - r.width) / 2;
        if (options_.hAlign == TextStyle::HAlign::Right) dx = layout.size.width - r.width;
        for (RichPiece& p : r.pieces) {
            const float room = r.height - p.rect.size.height;
            p.rect.origin.x += dx;
            p.rect.origin.y = bottom + (options_.vAlign == RichRowAlign::Center ? room / 2
                                        : options_.vAlign == RichRowAlign::Top  ? room
                                                                                : 0);
        }
        top = bottom;
    }
    layout.rows = std::move(rows_);
    return layout;
}

}  // namespace

RichLayout flowRichElements(const std::vector<RichElement>& elements, const RichFlowOptions& options) {
    return Flow(elements, options).run();
}

}  // namespace engine::ui
