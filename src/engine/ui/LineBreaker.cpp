#include "engine/ui/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/TextMetrics.h"

namespace engine::ui {
namespace {

// Widths are sums of floats: tolerate rounding so that text exactly as wide as the box fits.
constexpr float kSlack = 1e-3f;
// Near the limit (within this share of the font size) a line is measured whole.
constexpr float kMarginEm = 0.5f;

enum class IteratorKind { Line, Character };

// Building an iterator loads rule data, so each thread keeps one of each kind.
icu::BreakIterator* iterator(IteratorKind kind) {
    thread_local std::unique_ptr<icu::BreakIterator> line, character;
    auto& slot = kind == IteratorKind::Line ? line : character;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(kind == IteratorKind::Line
                       ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                       : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            slot.reset();
            static bool logged = false;
            if (!logged)
                log::error(std::string("text: no break iterator (") + u_errorName(status) +
                           "); breaking at line feeds only");
            logged = true;
        }
    }
    return slot.get();
}

// Runs fn(offset, ruleStatus) for every boundary after the start of utf8; false when no iterator exists.
template <class Fn>
bool forEachBoundary(IteratorKind kind, std::string_view utf8, Fn fn) {
    icu::BreakIterator* it = iterator(kind);
    if (!it) return false;
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    it->setText(text, status);
    if (U_FAILURE(status)) {
        utext_close(text);
        return false;
    }
    it->first();
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
        fn(static_cast<size_t>(p), it->getRuleStatus());
    // The iterator keeps only a shallow copy: detach it before the text goes.
    utext_close(text);
    UText* empty = utext_openUTF8(nullptr, "", 0, &status);
    it->setText(empty, status);
    utext_close(empty);
    return true;
}

bool isTrailingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::vector<BreakOpportunity> lineBreakOpportunities(std::string_view utf8) {
    std::vector<BreakOpportunity> out;
    if (utf8.empty()) return out;
    bool ok = forEachBoundary(IteratorKind::Line, utf8, [&](size_t p, int32_t status) {
        out.push_back({p, status >= UBRK_LINE_HARD && status < UBRK_LINE_HARD_LIMIT});
    });
    if (ok) return out;
    out.clear();
    for (size_t i = 0; i < utf8.size(); ++i)
        if (utf8[i] == '\n') out.push_back({i + 1, true});
    if (out.empty() || out.back().offset != utf8.size()) out.push_back({utf8.size(), false});
    return out;
}

std::vector<size_t> characterBoundaries(std::string_view utf8) {
    std::vector<size_t> out{0};
    if (utf8.empty()) return out;
    bool ok = forEachBoundary(IteratorKind::Character, utf8, [&](size_t p, int32_t) { out.push_back(p); });
    if (ok) return out;
    out = {0};
    // Without rule data, cut between code points (never inside a UTF-8 sequence).
    for (size_t i = 1; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) out.push_back(i);
    out.push_back(utf8.size());
    return out;
}

size_t trimmedLength(std::string_view utf8) {
    size_t n = utf8.size();
    while (n > 0 && isTrailingBlank(utf8[n - 1])) --n;
    return n;
}

std::vector<TextLine> breakLines(const std::string& utf8, const TextStyle& style, float maxWidth) {
    std::vector<TextLine> lines;
    if (utf8.empty()) return lines;
    TextMetrics& metrics = textMetrics();
    const std::string_view all(utf8);
    auto measure = [&](std::string_view text) {
        return text.empty() ? 0.0f : metrics.lineWidth(std::string(text), style);
    };
    // [a, b) as it shows at a line's end: trailing blanks dropped.
    auto shown = [&](size_t a, size_t b) { return all.substr(a, trimmedLength(all.substr(a, b - a))); };
    auto push = [&](size_t a, size_t b) {
        std::string_view text = shown(a, b);
        lines.push_back({std::string(text), measure(text)});
    };
    // Fitting adds up the widths of the pieces on the line, each measured on
    // its own, and measures the whole line only when the sum comes near the
    // limit: bearings and kerning across pieces move the sum by a unit or two,
    // far less than the margin. Measuring every prefix would cost a glyph
    // lookup per character per break opportunity.
    const float margin = style.size * kMarginEm;
    auto fits = [&](size_t a, size_t b, float guess) {
        if (guess <= maxWidth - margin) return true;
        if (guess > maxWidth + margin) return false;
        return measure(shown(a, b)) <= maxWidth + kSlack;
    };

    const auto breaks = lineBreakOpportunities(all);
    size_t start = 0;  // where the current line begins
    size_t end = 0;    // end of the last break opportunity placed on it
    float placed = 0;  // the summed width of [start, end), blanks included
    for (const BreakOpportunity& op : breaks) {
        if (maxWidth > 0) {
            const std::string_view piece = all.substr(end, op.offset - end);
            const float full = measure(piece);
            const size_t kept = trimmedLength(piece);
            const float bare = kept == piece.size() ? full : measure(piece.substr(0, kept));
            if (fits(start, op.offset, placed + bare)) {
                placed += full;
            } else {
                if (end > start) {
                    push(start, end);
                    start = end;
                }
                placed = full;
                if (!fits(start, op.offset, bare)) {
                    // One word wider than the line: cut it between characters.
                    const size_t word = start;
                    const std::string_view text = shown(word, op.offset);
                    size_t prev = start;
                    for (size_t cut : characterBoundaries(text)) {
                        const size_t at = word + cut;
                        if (at <= prev) continue;
                        if (prev > start && measure(all.substr(start, at - start)) > maxWidth + kSlack) {
                            push(start, prev);
                            start = prev;
                        }
                        prev = at;
                    }
                    placed = measure(all.substr(start, op.offset - start));
                }
            }
        }
        end = op.offset;
        if (op.hard) {
            push(start, end);
            start = end;
            placed = 0;
        }
    }
    if (start < utf8.size() || breaks.back().hard) push(start, utf8.size());
    return lines;
}

}  // namespace engine::ui
