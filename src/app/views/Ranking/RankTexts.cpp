#include "app/views/Ranking/RankTexts.h"

#include <algorithm>
#include <cctype>

namespace views {

namespace {

constexpr std::size_t kMaxArea = 8;

float linesHeight(const engine::ui::Label& label) {
    return static_cast<float>(label.lines().size()) * label.lineHeight();
}

// The text without its last UTF-8 character.
std::string dropLast(std::string text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
    return text;
}

}  // namespace

std::optional<std::string> flagImage(const std::string& area) {
    if (area.empty() || area.size() > kMaxArea) return std::nullopt;
    for (unsigned char c : area)
        if (!std::isalnum(c)) return std::nullopt;
    return "images/flags/" + area + ".png";
}

std::string survivalTime(long long hours, const std::string& dayDesc, const std::string& hourDesc) {
    return std::to_string(hours / 24) + dayDesc + "\n" + std::to_string(hours % 24) + hourDesc;
}

void fitText(engine::ui::Label& label, const std::string& text, float size, float least) {
    const float box = label.contentSize().height;
    label.setFontSize(size);
    label.setString(text);
    while (linesHeight(label) > box && label.fontSize() - 2 >= least) label.setFontSize(label.fontSize() - 2);
    if (linesHeight(label) <= box) return;
    // Still too tall at the least size: keep the lines that fit and end the last with an ellipsis.
    const auto fits = static_cast<std::size_t>(std::max(1.0f, box / label.lineHeight()));
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < fits && i < label.lines().size(); ++i) bytes += label.lines()[i].text.size();
    // The lines drop the blanks they broke at, so this prefix is no longer than what they showed; the
    // last character goes in case the cut fell inside one.
    std::string kept = dropLast(text.substr(0, bytes));
    for (label.setString(kept + "…"); !kept.empty() && label.lines().size() > fits;
         label.setString(kept + "…")) {
        kept = dropLast(std::move(kept));
    }
}

}  // namespace views
