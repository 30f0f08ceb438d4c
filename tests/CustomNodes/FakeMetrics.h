#pragma once
// Text measurement with widths chosen per text, so that the line layout's
// arithmetic can be checked with round numbers. Texts not in the table are
// half the font size per byte wide; every line is as high as its font size.

#include <map>
#include <memory>
#include <string>

#include "engine/render/TextMetrics.h"

namespace custom_nodes_test {

class FakeMetrics : public engine::TextMetrics {
public:
    std::map<std::string, float> widths;

    float lineWidth(const std::string& utf8, const engine::TextStyle& style) override {
        auto it = widths.find(utf8);
        return it != widths.end() ? it->second : static_cast<float>(utf8.size()) * style.size / 2;
    }
    float lineHeight(const engine::TextStyle& style) override { return style.size; }

    // Installs a fresh one as the process-wide measurer.
    static std::shared_ptr<FakeMetrics> install() {
        auto m = std::make_shared<FakeMetrics>();
        engine::setTextMetrics(m);
        return m;
    }
};

}  // namespace custom_nodes_test
