// A requirement list of 40 lines in the rich-text markup, as the production
// screens show it: one centred line run per requirement, every one after the
// first on a new line, the short ones red. Measures the parse alone and the
// whole rebuild of a rich-text node (parse, elements, line layout, flow),
// with the estimated text measure so the figure does not depend on a font.

#include <benchmark/benchmark.h>

#include <string>

#include "CustomNodes/RichText.h"
#include "CustomNodes/RichTextMarkup.h"
#include "engine/render/TextMetrics.h"

namespace {

constexpr int kLines = 40;

std::string requirementList() {
    static const char* kNames[] = {"木头", "石头", "绳子", "铁矿", "兽皮", "草药", "清水", "肉干"};
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        const bool isShort = i % 3 == 0;
        text += "<font isLine='1' alignH='1'";
        if (i > 0) text += " isNewLine='1'";
        if (isShort) text += " color='ff0202'";
        text.append(">").append(kNames[i % 8]).append(" x").append(std::to_string(i % 7 + 1));
        text.append("/").append(std::to_string(i % 5 + 2)).append("</font>");
    }
    return text;
}

void BM_ParseRequirementList(benchmark::State& state) {
    const std::string text = requirementList();
    for (auto _ : state) benchmark::DoNotOptimize(customNodes::parseMarkup(text));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ParseRequirementList);

void BM_LayOutRequirementList(benchmark::State& state) {
    engine::setTextMetrics(nullptr);
    const std::string text = requirementList();
    auto node = customNodes::RichText::create();
    node->setFontSize(44);
    for (auto _ : state) {
        node->setString(text);
        benchmark::DoNotOptimize(node->contentSize());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LayOutRequirementList);

}  // namespace
