// The window draws each frame only where it changed, over the picture it keeps from
// the frame before. Over the real main scene, while the log takes new lines, scrolls
// to them and drops its oldest, the footprints walk, and an outlined caption comes,
// changes its text and goes, that kept picture stays the one a whole redraw gives.

#include <gtest/gtest.h>

#include <string>

#include "app/controllers/player/Start.h"
#include "engine/core/Director.h"
#include "engine/core/Dirty.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Label.h"
#include "support/screens/MainSceneStage.h"

namespace {

class PartialFramesTest : public main_scene_test::MainSceneStage {
protected:
    // Pixels that differ between two pictures of one size, and where the first is.
    static std::string difference(const engine::PixelImage& a, const engine::PixelImage& b) {
        int count = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                if (a.at(x, y) == b.at(x, y)) continue;
                if (count++ == 0) firstX = x, firstY = y;
            }
        if (count == 0) return "";
        return std::to_string(count) + " pixels, the first at " + std::to_string(firstX) + "," +
               std::to_string(firstY);
    }
};

TEST_F(PartialFramesTest, ThePictureDrawnWhereItChangedIsTheWholePicture) {
    enter();
    advance(1);
    auto& d = engine::director();
    engine::OffscreenRenderer kept(540, 960), whole(540, 960);
    ASSERT_TRUE(kept.ok() && whole.ok());
    kept.renderChanges(engine::consumeDamage());
    // Past the log's length, so that the oldest lines leave it too.
    const int lines = scenes::MessageLog::kConsoleCount + 4;
    // Its outline reaches past the measured text.
    auto caption = engine::ui::Label::create("", "", 40);
    caption->enableOutline({0, 0, 0, 255}, 4);
    caption->setPosition({300, 1500});
    for (int n = 1; n <= lines; ++n) {
        if (n == 2) d.runningScene()->addChild(caption);
        if (n == 2 || n == 8) caption->setString(n == 2 ? "Rest until the storm has passed" : "Rest");
        if (n == 14) caption->removeFromParent();
        ctr::player::print(
            "<font color='#FFFFFF'>Day " + std::to_string(n) +
            ": you gathered wood at the forest edge, </font><font color='#33FF0A'>+3 wood</font>");
        for (int frame = 0; frame < 3; ++frame) {
            d.step(engine::kFrameSeconds);
            kept.renderChanges(engine::consumeDamage());
        }
        if (n % 6 != 2 && n != lines) continue;
        whole.render(*d.runningScene(), d.visibleSize());
        ASSERT_EQ(difference(kept.pixels(), whole.pixels()), "") << "after line " << n;
    }
    EXPECT_GT(kept.partialFrames(), lines) << "the frames were drawn in part";
}

}  // namespace
