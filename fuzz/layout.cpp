// A layout file built with the game's kinds, its ranges played and every frame
// drawn, headless: a bad layout is refused with its errors, never a crash.

#include "CustomNodes/CustomNodes.h"
#include "FuzzSupport.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/storage/FileSystem.h"
#include "support/NullCanvas.h"

namespace {

// Plates name the shipped layouts; controls are wired to handlers that do nothing.
engine::layout::LoadContext gameContext() {
    fuzz::silence();
    auto& files = engine::FileSystem::instance();
    files.setResourceRoot(WH_RESOURCE_ROOT);
    files.clearSearchRoots();
    files.addSearchRoot("res/");
    engine::layout::LoadContext context;
    context.callbacks = [](const std::string&, engine::Node*, const std::string&) {
        return [](engine::Node*, std::optional<int>) {};
    };
    customNodes::registerAll(context.customKinds);
    return context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::layout::LoadContext context = gameContext();
    engine::director().reset();
    std::vector<std::string> errors;
    std::optional<engine::layout::LayoutResult> built = engine::layout::loadFromText(
        fuzz::text(data, size), "Fuzz.Layout", "Fuzz/Layout.json", context, &errors);
    if (!built) {
        if (errors.empty()) fuzz::fault("a layout was refused without an error");
        return 0;
    }
    if (!built->root || !built->animation) fuzz::fault("a built layout lacks its root or timeline");
    auto scene = engine::Node::create();
    scene->setContentSize({1080, 1920});
    scene->addChild(built->root);
    engine::director().replaceScene(scene);
    built->animation->run(*built->root);
    testing_support::NullCanvas canvas;
    // Every range once, a few frames each, drawn after each step.
    for (const engine::layout::TimelineRange& range : built->animation->ranges()) {
        built->animation->play(range.name, false);
        for (int frame = 0; frame < 4; ++frame) {
            engine::director().stepFrames(1);
            engine::director().draw(canvas);
        }
    }
    engine::director().stepFrames(1);
    engine::director().draw(canvas);
    scene.reset();
    engine::director().reset();
    return 0;
}
