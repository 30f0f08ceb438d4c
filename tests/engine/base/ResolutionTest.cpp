#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Resolution.h"

namespace {

struct FrameCase {
    float frameW, frameH;
    float designW, designH;
};

TEST(DesignSizeForFrame, FollowsTheFrameRatio) {
    const FrameCase cases[] = {
        {1080, 1920, 1080, 1920},       // the authored phone frame
        {1080, 2160, 1080, 2160},       // taller phone
        {720, 1280, 1080, 1920},        // same ratio, fewer pixels
        {1536, 2048, 1296, 1728},       // 3:4 tablet
        {700, 1000, 1080, 1542.857f},   // exactly 0.7 stays narrow
        {1400, 2000, 1080, 1542.857f},  // 7:10 again
        {701, 1000, 1296, 1848.787f},   // just above 0.7 turns wide
        {1920, 1080, 1296, 729},        // landscape desktop window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << " x " << c.frameH);
        const engine::Size s = engine::designSizeForFrame(c.frameW, c.frameH);
        EXPECT_FLOAT_EQ(s.width, c.designW);
        EXPECT_NEAR(s.height, c.designH, 0.001);
    }
}

// A window of any shape gets a portrait design: taller than the authored phone, the authored
// size; wider than a portrait tablet, the tablet's.
TEST(DesignSizeForWindow, HoldsTheRuleToPortraitShapes) {
    const FrameCase cases[] = {
        {540, 960, 1080, 1920},   // the authored shape
        {720, 1200, 1080, 1800},  // 3:5, inside the range: the rule itself
        {768, 1024, 1296, 1728},  // 3:4 tablet
        {400, 900, 1080, 1920},   // taller than the phone
        {900, 600, 1296, 1728},   // landscape
        {1920, 1080, 1296, 1728},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << " x " << c.frameH);
        const engine::Size s = engine::designSizeForWindow(c.frameW, c.frameH);
        EXPECT_FLOAT_EQ(s.width, c.designW);
        EXPECT_NEAR(s.height, c.designH, 0.001);
    }
    EXPECT_EQ(engine::designSizeForWindow(0, 600), engine::kAuthoredDesignSize);
}

TEST(DesignSizeForFrame, DegenerateFramesAnswerTheAuthoredSize) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float frames[][2] = {{1080, 0}, {1080, -5},  {0, 1920},  {-1, 1920},
                               {0, 0},    {inf, 1920}, {1080, nan}};
    for (const auto& f : frames) {
        SCOPED_TRACE(testing::Message() << f[0] << " x " << f[1]);
        EXPECT_EQ(engine::designSizeForFrame(f[0], f[1]), engine::kAuthoredDesignSize);
    }
}

}  // namespace
