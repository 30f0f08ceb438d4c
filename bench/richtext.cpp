// A long story text in a rich-text label: 2000 Chinese characters in 100
// coloured runs, wrapped at 1000 design units. Measures the layout alone (with
// the real font's metrics, as in the game, and with the estimate, which shows
// the breaking itself) and the layout plus a draw with the software renderer
// (text textures warm).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/render/TextMetrics.h"
#include "engine/sdl/FontTextMetrics.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/RichTextLabel.h"

namespace {

using engine::ui::RichTextElement;
using engine::ui::RichTextLabel;

constexpr engine::Size kDesign{1080, 1920};
constexpr int kChars = 2000;
constexpr int kRunChars = 20;

// Common characters, with a comma or full stop now and then as in prose.
std::string chineseRun(int run) {
    static const char32_t kHanzi[] =
        U"天地山水风雨火石木草林中人家门前后左右上下日月年时食物肉鱼米酒药刀弓箭衣帽"
        U"鞋火把小屋田园农夫猎户商旅道路远近冷热饥渴病伤睡醒走跑看听说想做得失多少";
    constexpr size_t kCount = sizeof(kHanzi) / sizeof(kHanzi[0]) - 1;
    std::u32string s;
    for (int i = 0; i < kRunChars; ++i) {
        const int n = run * kRunChars + i;
        s += n % 17 == 16 ? U'，' : n % 29 == 28 ? U'。' : kHanzi[(n * 7) % kCount];
    }
    std::string out;
    for (char32_t c : s) {  // all in the three-byte range
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

RichTextLabel::Ptr buildLabel() {
    auto label = RichTextLabel::create();
    label->ignoreContentAdaptWithSize(false);
    label->setContentSize({1000, 1800});
    label->setPosition(40, 60);
    for (int run = 0; run < kChars / kRunChars; ++run) {
        RichTextElement e;
        e.text = chineseRun(run);
        e.size = 28;
        e.color = run % 3 == 0 ? engine::Color3B{0x33, 0xFF, 0x0A} : engine::Color3B{230, 225, 210};
        label->pushBackElement(std::move(e));
    }
    return label;
}

void layoutLoop(benchmark::State& state) {
    auto label = buildLabel();
    for (auto _ : state) {
        label->formatText();
        benchmark::DoNotOptimize(label->layout().rows.size());
    }
    state.counters["rows"] = static_cast<double>(label->layout().rows.size());
    state.counters["chars"] = kChars;
}

void BM_RichTextLayout(benchmark::State& state) {
    engine::installFontTextMetrics();
    layoutLoop(state);
    engine::setTextMetrics(nullptr);
}
BENCHMARK(BM_RichTextLayout)->Unit(benchmark::kMillisecond);

void BM_RichTextLayoutEstimatedMetrics(benchmark::State& state) {
    engine::setTextMetrics(nullptr);
    layoutLoop(state);
}
BENCHMARK(BM_RichTextLayoutEstimatedMetrics)->Unit(benchmark::kMillisecond);

void BM_RichTextLayoutAndDraw(benchmark::State& state) {
    engine::installFontTextMetrics();
    auto root = engine::Node::create();
    root->setContentSize(kDesign);
    auto label = buildLabel();
    root->addChild(label);
    engine::OffscreenRenderer renderer(1080, 1920);
    if (!renderer.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.render(*root, kDesign);  // warm the text cache
    for (auto _ : state) {
        label->formatText();
        renderer.render(*root, kDesign);
    }
    state.counters["rows"] = static_cast<double>(label->layout().rows.size());
    engine::setTextMetrics(nullptr);
}
BENCHMARK(BM_RichTextLayoutAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
