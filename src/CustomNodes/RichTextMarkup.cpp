#include "CustomNodes/RichTextMarkup.h"

#include <charconv>
#include <cmath>

namespace customNodes {
namespace {

struct TagKind {
    MarkupRun::Kind kind;
    std::string_view open;
    std::string_view close;
};

constexpr TagKind kFont{MarkupRun::Kind::Font, "<font ", "</font>"};
constexpr TagKind kImage{MarkupRun::Kind::Image, "<img ", "</img>"};

// A tag run found in a text: [begin, end) includes both tags.
struct TagRun {
    const TagKind* tag;
    size_t begin;
    size_t end;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first tag run at or after pos. A run ends at the first "<" after its
// opening, which must begin the closing tag; otherwise the opening is plain
// text and the search goes on from that "<", where a run may begin.
std::optional<TagRun> nextTagRun(std::string_view text, size_t pos) {
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const TagKind* tag = nullptr;
        if (text.substr(pos).starts_with(kFont.open)) tag = &kFont;
        if (text.substr(pos).starts_with(kImage.open)) tag = &kImage;
        if (!tag) {
            ++pos;
            continue;
        }
        const size_t next = text.find('<', pos + 1);
        if (next == std::string_view::npos) return std::nullopt;
        if (text.substr(next).starts_with(tag->close)) return TagRun{tag, pos, next + tag->close.size()};
        pos = next;
    }
    return std::nullopt;
}

struct Attribute {
    std::string_view name;
    std::string_view value;
    size_t length;  // of name='value'
};

// An attribute at the start of a stretch without blanks: the longest name
// followed by "='", then the longest value (no ">" or "^") closed by "'".
// Being greedy is what makes two attributes written without a blank between
// them one attribute of an unknown name.
std::optional<Attribute> matchAttribute(std::string_view s) {
    for (size_t k = s.size() < 2 ? 0 : s.size() - 2; k >= 1; --k) {
        if (s[k] != '=' || s[k + 1] != '\'') continue;
        const size_t v = k + 2;
        const size_t stop = std::min(s.find_first_of(">^", v), s.size());
        for (size_t j = stop; j-- > v + 1;)
            if (s[j] == '\'') return Attribute{s.substr(0, k), s.substr(v, j - v), j + 1};
    }
    return std::nullopt;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six hexadecimal digits, with or without "#"; anything else is black.
engine::Color3B readColor(std::string_view v) {
    if (v.size() == 7 && v[0] == '#') v.remove_prefix(1);
    if (v.size() != 6) return {0, 0, 0};
    uint8_t c[3];
    for (size_t i = 0; i < 3; ++i) {
        const int hi = hexDigit(v[2 * i]), lo = hexDigit(v[2 * i + 1]);
        if (hi < 0 || lo < 0) return {0, 0, 0};
        c[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return {c[0], c[1], c[2]};
}

// The whole value as a finite number, or nothing.
std::optional<float> readNumber(std::string_view v) {
    float out = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

// 1 centre, 2 right or bottom; anything else (not a number included) the start.
MarkupRun::Align readAlign(std::string_view v) {
    const auto n = readNumber(v);
    if (n == 1.0f) return MarkupRun::Align::Center;
    if (n == 2.0f) return MarkupRun::Align::End;
    return MarkupRun::Align::Start;
}

void apply(const Attribute& a, MarkupRun& run) {
    const std::string_view n = a.name;
    if (n == "color") run.color = readColor(a.value);
    if (n == "size") {
        if (auto size = readNumber(a.value)) run.size = size;
    }
    if (n == "fontName") run.fontName = std::string(a.value);
    if (n == "src") run.src = std::string(a.value);
    // Flags are on for any value, "false" and "0" included.
    if (n == "isLine") run.isLine = true;
    if (n == "isNewLine") run.isNewLine = true;
    if (n == "isAllLine") run.isAllLine = true;
    if (n == "alignH") run.alignH = readAlign(a.value);
    if (n == "alignV") run.alignV = readAlign(a.value);
}

// Every blank followed by an attribute, anywhere in the run (its text
// included); later ones override earlier ones.
void readAttributes(std::string_view run, MarkupRun& out) {
    size_t i = 0;
    while (i < run.size()) {
        if (!isBlank(run[i])) {
            ++i;
            continue;
        }
        const size_t start = i + 1;
        size_t end = start;
        while (end < run.size() && !isBlank(run[end])) ++end;
        if (auto a = matchAttribute(run.substr(start, end - start))) {
            apply(*a, out);
            i = start + a->length;
        } else {
            ++i;
        }
    }
}

MarkupRun tagRun(std::string_view run, const TagKind& tag) {
    MarkupRun out;
    out.kind = tag.kind;
    readAttributes(run, out);
    // The text is what follows the last ">" before the closing tag.
    const size_t close = run.size() - tag.close.size();
    const size_t gt = run.substr(0, close).rfind('>');
    if (gt != std::string_view::npos && gt + 1 < close)
        out.text = std::string(run.substr(gt + 1, close - gt - 1));
    return out;
}

MarkupRun plainRun(std::string_view piece) {
    MarkupRun out;
    out.text = std::string(piece);
    return out;
}

}  // namespace

std::vector<MarkupRun> parseMarkup(std::string_view text) {
    std::vector<MarkupRun> runs;
    size_t pos = 0;
    while (auto tag = nextTagRun(text, pos)) {
        if (tag->begin > pos) runs.push_back(plainRun(text.substr(pos, tag->begin - pos)));
        runs.push_back(tagRun(text.substr(tag->begin, tag->end - tag->begin), *tag->tag));
        pos = tag->end;
    }
    if (pos < text.size()) runs.push_back(plainRun(text.substr(pos)));
    return runs;
}

}  // namespace customNodes
