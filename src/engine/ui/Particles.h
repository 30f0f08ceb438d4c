#pragma once
// A simple particle emitter: particles are born at a steady rate around the
// emitter, fly off at a speed in a spread of directions, fall with gravity and
// fade from a start to an end colour and size over their life. It updates
// only while it emits or has live particles, so an idle emitter costs nothing.
// Draws come from engine::random(): a seeded engine gives the same particles.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine::ui {

// What an emitter emits; angles in degrees counter-clockwise from +x (90: up).
struct ParticleConfig {
    float emissionRate = 20;               // particles per second
    float life = 1, lifeVariance = 0;      // seconds; the variance is a +/- range
    float speed = 100, speedVariance = 0;  // design units per second
    float angle = 90, angleVariance = 0;
    Vec2 positionVariance;  // birth place: +/- this around the emitter's origin
    Vec2 gravity;           // design units per second squared
    Color4B startColor{255, 255, 255, 255}, endColor{255, 255, 255, 0};
    float startSize = 16, startSizeVariance = 0, endSize = 4;
    float duration = -1;        // seconds of emission; -1: until stopped
    size_t maxParticles = 500;  // no births while this many are alive
    enum class Shape { Circle, Square } shape = Shape::Circle;
};

class ParticleEmitter : public Node {
public:
    using Ptr = std::shared_ptr<ParticleEmitter>;

    // Free: particles stay where they were born when the emitter moves.
    // Relative: they move along with the emitter.
    enum class PositionType { Free, Relative };

    // A stopped emitter; start() sets it going.
    static Ptr create(ParticleConfig config = {});
    ParticleEmitter() = default;
    // Kind name for layouts and diagnostics.
    const char* kind() const override { return "Particle"; }

    // What the emitter emits.
    const ParticleConfig& config() const { return config_; }
    // Applies to particles born from now on.
    void setConfig(ParticleConfig config);
    PositionType positionType() const { return positionType_; }
    // Live particles keep the space they were born in.
    void setPositionType(PositionType t) { positionType_ = t; }

    // Starts emitting (for the configured duration); live particles carry on.
    void start();
    // No more births; live particles run out their lives.
    void stop();
    // Drops every particle and starts emitting afresh.
    void reset();
    // Particles are still being born.
    bool isEmitting() const { return emitting_; }
    // Emitting or with live particles (the emitter is then updated every frame).
    bool isActive() const { return emitting_ || !particles_.empty(); }
    // Live particles.
    size_t particleCount() const { return particles_.size(); }

    // Draws each live particle as a filled circle or square.
    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;
    // A cleaned-up emitter that is put on stage again picks up where it was.
    void onEnter() override;
    void cleanup() override;

protected:
    // A copy has the same configuration and is stopped, without particles.
    Node::Ptr cloneSelf() const override;

private:
    struct Particle {
        Vec2 position;  // world space when free, the emitter's space when relative
        Vec2 velocity;
        float age = 0, life = 1;
        float startSize = 0;
        bool free = false;
    };

    // One frame: particles age and move, then the births due are made.
    void update(float dt);
    void emitOne();
    // Registers the per-frame update unless it is registered.
    void ensureUpdating();

    ParticleConfig config_;
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double elapsed_ = 0;    // seconds since emission started
    uint64_t emitted_ = 0;  // births since emission started
    uint64_t updateId_ = 0;
};

}  // namespace engine::ui
