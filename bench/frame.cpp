// One frame of a busy screen: the director steps a 2000-node tree, then the
// software renderer draws it onto a 1080x1920 surface.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/sdl/DemoNodes.h"
#include "engine/sdl/Offscreen.h"

namespace {

using engine::Node;
using engine::ShapeNode;

constexpr engine::Size kDesign{1080, 1920};

// 40 panels of 49 children each (rects, rounded rects, ellipses, lines, labels), plus the panels and root.
Node::Ptr buildTree() {
    using S = ShapeNode::Shape;
    auto root = Node::create();
    root->setContentSize(kDesign);
    int made = 1;
    for (int p = 0; p < 40; ++p) {
        auto panel = ShapeNode::create(S::RoundedRect, {40, 44, 52, 255}, 16);
        panel->setContentSize({500, 180});
        panel->setPosition(20.0f + (p % 2) * 540, 20.0f + (p / 2) * 94);
        root->addChild(panel);
        ++made;
        for (int i = 0; i < 49 && made < 2000; ++i, ++made) {
            Node::Ptr n;
            const engine::Color4B c{static_cast<uint8_t>(60 + i * 3), 120, static_cast<uint8_t>(200 - i * 2),
                                    255};
            switch (i % 5) {
                case 0:
                    n = ShapeNode::create(S::Rect, c);
                    break;
                case 1:
                    n = ShapeNode::create(S::RoundedRect, c, 8);
                    break;
                case 2:
                    n = ShapeNode::create(S::Ellipse, c);
                    break;
                case 3:
                    n = ShapeNode::create(S::Line, c, 0, 3);
                    break;
                default: {
                    engine::TextStyle s;
                    s.size = 22;
                    n = engine::TextNode::create("item " + std::to_string(i), s);
                    break;
                }
            }
            n->setContentSize({60, 30});
            n->setPosition(10.0f + (i % 7) * 70, 10.0f + (i / 7) * 24);
            if (i % 11 == 0) n->setRotation(15.0f * i);
            panel->addChild(n);
        }
    }
    // Something changes every frame, as in an animated screen; a wobble rather than
    // a spin keeps every frame the same amount of work.
    Node* mover = root->children().front().get();
    root->scheduleUpdate([mover](float) { mover->setPosition(mover->position().x == 20 ? 21 : 20, 20); });
    return root;
}

void BM_FrameStepAndDraw(benchmark::State& state) {
    auto& d = engine::director();
    d.reset();
    d.setVisibleSize(kDesign);
    Node::Ptr root = buildTree();
    d.replaceScene(root);
    engine::OffscreenRenderer renderer(1080, 1920);
    if (!renderer.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    renderer.render(*root, kDesign);  // warm the text cache
    for (auto _ : state) {
        d.step(engine::kFrameSeconds);
        renderer.render(*root, kDesign);
    }
    state.counters["nodes"] = 2000;
    d.reset();
}
BENCHMARK(BM_FrameStepAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
