/*
 * Runs particle emitters on a test stage by stepping the director's frames, then checks them by
 * their live count, by whether the scheduler still has updates, and by what they draw. The
 * expected counts follow from 60 frames a second: frames / 60 x rate gives the births. Drawing
 * goes to a log that drawn() turns into centres, colours and shapes. Variances draw on the shared
 * random generator, so it is seeded before a test runs.
 */
#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "engine/base/Random.h"
#include "engine/ui/Particles.h"
#include "support/StageFixture.h"

using engine::ui::ParticleConfig;
using engine::ui::ParticleEmitter;

namespace {

class ParticlesTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::random().seed(7);
    }

    // The emitter joins the scene but is not started, so a test can still change it or look at its
    // idle state.
    ParticleEmitter::Ptr emitter(ParticleConfig c) {
        auto e = ParticleEmitter::create(c);
        scene->addChild(e);
        return e;
    }

    // One particle as drawn: its centre in design space.
    struct Shape {
        engine::Vec2 center;
        engine::Color4B color;
        bool ellipse;
    };

    // Reads each logged call as one particle, so the scene must hold nothing else that draws. The
    // matrix logged with the call takes the middle of the local rectangle to design space.
    std::vector<Shape> drawn() {
        ui_test::CanvasLog canvas;
        engine::director().draw(canvas);
        std::vector<Shape> out;
        for (const auto& c : canvas.calls) {
            const engine::Vec2 mid{c.rect.minX() + c.rect.size.width / 2,
                                   c.rect.minY() + c.rect.size.height / 2};
            out.push_back({c.m.apply(mid), c.color, c.op == ui_test::DrawCall::Op::Ellipse});
        }
        return out;
    }

    // Asks about the whole scheduler, not one emitter, so a false result also needs the rest of
    // the stage to be idle.
    static bool updating() { return engine::director().scheduler().hasUpdates(); }
};

ParticleConfig steady(float rate, float life) {
    ParticleConfig c;
    c.emissionRate = rate;
    c.life = life;
    return c;
}

}  // namespace

TEST_F(ParticlesTest, EmitsAtItsRate) {
    auto e = emitter(steady(10, 2));
    e->start();
    // 30 frames are 0.5 s, which at 10 a second makes 5 births; 60 more bring 1.5 s and 15.
    engine::director().stepFrames(30);
    EXPECT_EQ(e->particleCount(), 5u);
    engine::director().stepFrames(60);
    EXPECT_EQ(e->particleCount(), 15u);
    // The odd frame count ends at 3.45 s, between two births 0.1 s apart, so no birth or death
    // falls on the moment of counting.
    engine::director().stepFrames(117);  // 3.45 s: those born in the last 2 s live
    EXPECT_EQ(e->particleCount(), 20u) << "births and deaths balance after one life";
}

TEST_F(ParticlesTest, StopLetsLiveParticlesRunOutThenCostsNothing) {
    auto e = emitter(steady(10, 1));
    EXPECT_FALSE(updating()) << "an emitter that was never started is not updated";
    e->start();
    EXPECT_TRUE(updating());
    engine::director().stepFrames(30);
    const size_t live = e->particleCount();
    e->stop();
    engine::director().stepFrames(1);
    EXPECT_EQ(e->particleCount(), live) << "nothing is born, nothing is cut short";
    EXPECT_TRUE(e->isActive());
    // The youngest particle was born before stop() and lives 1 s, so 60 more frames see the last
    // one out. The emitter then also leaves the scheduler.
    engine::director().stepFrames(60);
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_FALSE(e->isActive());
    EXPECT_FALSE(updating());
}

TEST_F(ParticlesTest, DurationEndsEmissionAndCapLimitsLiveParticles) {
    auto c = steady(60, 10);
    // Half a second at 60 a second would give 30 particles, but the cap holds them at 12. With a
    // life of 10 s none dies during the test, so the 12 outlast the end of emission.
    c.duration = 0.5f;
    c.maxParticles = 12;
    auto e = emitter(c);
    e->start();
    engine::director().stepFrames(60);
    EXPECT_FALSE(e->isEmitting());
    EXPECT_EQ(e->particleCount(), 12u);
    e->reset();
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_TRUE(e->isEmitting());
}

TEST_F(ParticlesTest, FreeParticlesStayBehindRelativeOnesFollow) {
    auto c = steady(10, 5);
    // Without speed a particle stays where it was born, so a change of place can come only from
    // the emitter's move.
    c.speed = 0;
    c.startSize = c.endSize = 8;
    auto freeOne = emitter(c);
    auto relative = emitter(c);
    relative->setPositionType(ParticleEmitter::PositionType::Relative);
    for (auto& e : {freeOne, relative}) {
        e->setPosition(100, 100);
        e->start();
    }
    // 6 frames are 0.1 s, one birth for each emitter. The move below is drawn without another
    // step, so no particle is born at the new place.
    engine::director().stepFrames(6);
    for (auto& e : {freeOne, relative}) e->setPosition(300, 50);
    auto shapes = drawn();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].center, (engine::Vec2{100, 100}));
    EXPECT_EQ(shapes[1].center, (engine::Vec2{300, 50}));
    EXPECT_TRUE(shapes[0].ellipse);
}

TEST_F(ParticlesTest, SeededRunsRepeatAndColoursFadeOverLife) {
    auto c = steady(30, 1);
    c.speed = 50;
    // The variances bring random numbers into play; without them two runs would agree whatever the
    // seed.
    c.speedVariance = 40;
    c.angleVariance = 180;
    c.gravity = {0, -100};
    c.startColor = {255, 0, 0, 255};
    c.endColor = {0, 0, 255, 0};
    c.shape = ParticleConfig::Shape::Square;
    auto run = [&] {
        // Seeding again inside the run gives both the same sequence. The emitter leaves the scene
        // at the end, or its particles would show up in the next run's drawing.
        engine::random().seed(42);
        auto e = emitter(c);
        e->start();
        engine::director().stepFrames(40);
        auto shapes = drawn();
        e->removeFromParent();
        return shapes;
    };
    auto first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].center, second[i].center);
    // The oldest particle is drawn first and is furthest along from red to blue.
    EXPECT_LT(first.front().color.r, first.back().color.r);
    EXPECT_GT(first.front().color.b, first.back().color.b);
    EXPECT_FALSE(first.front().ellipse);
}
