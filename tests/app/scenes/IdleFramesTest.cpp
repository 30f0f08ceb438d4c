// Frames a still-looking screen presents, counted on the virtual clock over the
// real main scene: with the bag open over home, the badge pulsing under the bag's
// back and the footprints it covers present nothing; a frame is presented only
// when a footprint that shows changed.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Dirty.h"
#include "support/NullCanvas.h"
#include "support/screens/MainSceneStage.h"

namespace {

class IdleFramesTest : public main_scene_test::MainSceneStage {
protected:
    static engine::Node* find(engine::Node& from, const std::string& name) {
        if (from.name() == name) return &from;
        for (const auto& kid : from.children())
            if (engine::Node* found = find(*kid, name)) return found;
        return nullptr;
    }
    // What a node's look is made of, to tell whether a frame changed it.
    static std::array<float, 8> look(const engine::Node& n) {
        const engine::Color3B c = n.color();
        return {n.position().x,
                n.position().y,
                n.scaleX(),
                n.scaleY(),
                n.rotation(),
                static_cast<float>(n.opacity()),
                static_cast<float>(c.r + c.g * 256 + c.b * 65536),
                static_cast<float>(n.isVisible())};
    }
};

TEST_F(IdleFramesTest, UnderTheBagOnlyTheFootprintsThatShowPresentFrames) {
    bagStandIn = false;
    enter();
    advance(3);
    main->onBagShowNow(false);
    advance(3);
    engine::Node& scene = *engine::director().runningScene();
    std::vector<engine::Node*> shown;
    for (const char* name : {"foot_1", "foot_2", "foot_3"}) {
        engine::Node* n = find(scene, name);
        ASSERT_NE(n, nullptr) << name;
        shown.push_back(n);
    }
    engine::Node* badge = find(scene, "infoStatue");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisibleInTree()) << "the badge pulses under the bag";

    testing_support::NullCanvas canvas;
    engine::director().draw(canvas);
    engine::consumeDamage();
    int presented = 0, changed = 0;
    for (int frame = 0; frame < 600; ++frame) {
        std::vector<std::array<float, 8>> before;
        for (engine::Node* n : shown) before.push_back(look(*n));
        engine::director().step(engine::kFrameSeconds);
        bool moved = false;
        for (size_t i = 0; i < shown.size(); ++i) moved = moved || look(*shown[i]) != before[i];
        changed += moved;
        const engine::Damage damage = engine::consumeDamage();
        if (!damage.dirty) continue;
        const std::optional<engine::Rect> area = engine::damagedArea(damage);
        if (engine::nothingToDraw(area)) continue;
        ++presented;
        engine::director().draw(canvas, area);
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(presented, changed);
}

}  // namespace
