#pragma once
// What a player would trip over in a screen's texts: a label whose drawn lines leave its own
// fixed box, a text sized to its content that runs across the edge of the panel it is centred in, or
// two sibling texts drawn over each other. Each finding names the label and its
// text. Lay the screen out under RealFontMetrics so that the lines measured are the lines drawn.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "CustomNodes/RichText.h"
#include "engine/core/Node.h"
#include "engine/render/TextMetrics.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace testing_support {

namespace text_fit {

// Rounding a line may pass its box by, and the overlap two texts may share at their edges.
inline constexpr float kSlack = 1.5f;

struct Drawn {
    engine::Rect local;  // where its text is drawn, in its own space
    bool fixed = false;  // whether it keeps a box its text must stay in
    std::string text;
};

inline std::optional<Drawn> drawnText(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(&node)) {
        if (label->string().empty() || label->lines().empty()) return std::nullopt;
        std::optional<engine::Rect> box;
        for (size_t i = 0; i < label->lines().size(); ++i) {
            if (label->lines()[i].text.empty()) continue;
            const engine::Rect r = label->lineRect(i);
            box = box ? engine::Rect{std::min(box->minX(), r.minX()), std::min(box->minY(), r.minY()),
                                     std::max(box->maxX(), r.maxX()) - std::min(box->minX(), r.minX()),
                                     std::max(box->maxY(), r.maxY()) - std::min(box->minY(), r.minY())}
                      : r;
        }
        if (!box) return std::nullopt;
        return Drawn{*box, !label->isIgnoreContentAdaptWithSize(), label->string()};
    }
    if (const auto* rich = dynamic_cast<const customNodes::RichText*>(&node)) {
        const std::string& text = rich->parsingString();
        if (text.empty() || text == " ") return std::nullopt;
        const engine::Size box = rich->contentSize();
        const engine::Size rows = rich->label().layoutSize();
        // Rows hang from the top of the box.
        return Drawn{{0, box.height - rows.height, rows.width, rows.height},
                     !rich->isIgnoreContentAdaptWithSize(),
                     text};
    }
    return std::nullopt;
}

inline engine::Rect worldRect(const engine::Node& node, const engine::Rect& r) {
    const engine::Vec2 a = node.convertToWorldSpace({r.minX(), r.minY()});
    const engine::Vec2 b = node.convertToWorldSpace({r.maxX(), r.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > kSlack &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > kSlack;
}

inline void walk(const engine::Node& node, const std::string& where, std::vector<std::string>& found) {
    if (!node.isVisible()) return;
    std::vector<std::pair<const engine::Node*, engine::Rect>> texts;
    for (const auto& child : node.children()) {
        if (!child->isVisible()) continue;
        const std::optional<Drawn> drawn = drawnText(*child);
        if (!drawn) continue;
        const engine::Size box = child->contentSize();
        if (drawn->fixed && box.height > 0 &&
            (drawn->local.minX() < -kSlack || drawn->local.minY() < -kSlack ||
             drawn->local.maxX() > box.width + kSlack || drawn->local.maxY() > box.height + kSlack))
            found.push_back(where + ": " + child->name() + " '" + drawn->text + "' leaves its " +
                            std::to_string(static_cast<int>(box.width)) + " x " +
                            std::to_string(static_cast<int>(box.height)) + " box");
        // A text sized to its content has no box of its own; centred in a panel with a size (a
        // chip, a cell, a message area) it must stay across that panel. Captions placed beside or
        // above what they name are not centred on it.
        const engine::Rect drawnAt = worldRect(*child, drawn->local);
        const bool centred = child->anchorPoint().x == 0.5f &&
                             std::abs(child->position().x - node.contentSize().width / 2) <= kSlack;
        if (!drawn->fixed && centred && dynamic_cast<const engine::ui::Panel*>(&node) &&
            node.contentSize().width > 0) {
            const engine::Rect panel =
                worldRect(node, {0, 0, node.contentSize().width, node.contentSize().height});
            if (drawnAt.minX() < panel.minX() - kSlack || drawnAt.maxX() > panel.maxX() + kSlack)
                found.push_back(where + ": " + child->name() + " '" + drawn->text + "' runs out of " +
                                node.name() + ", " + std::to_string(static_cast<int>(panel.size.width)) +
                                " wide");
        }
        texts.emplace_back(child.get(), drawnAt);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].second, texts[j].second))
                found.push_back(where + ": " + texts[i].first->name() + " and " + texts[j].first->name() +
                                " are drawn over each other");
    for (const auto& child : node.children()) {
        // A rich text's own parts are its business.
        if (dynamic_cast<const customNodes::RichText*>(child.get())) continue;
        walk(*child, where, found);
    }
}

}  // namespace text_fit

// Lays texts out with the real font's metrics while it lives, so that the lines measured are the
// lines drawn; the estimate comes back after it.
struct RealFontMetrics {
    RealFontMetrics() { engine::installFontTextMetrics(); }
    ~RealFontMetrics() { engine::setTextMetrics(nullptr); }
    RealFontMetrics(const RealFontMetrics&) = delete;
    RealFontMetrics& operator=(const RealFontMetrics&) = delete;
};

// Every text of the tree that leaves its box or is drawn over a sibling text.
inline std::vector<std::string> textSpills(const engine::Node& root, const std::string& where) {
    std::vector<std::string> found;
    text_fit::walk(root, where, found);
    return found;
}

}  // namespace testing_support
