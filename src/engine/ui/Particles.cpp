/*
 * Simulates and draws short-lived particles from a configuration. start() zeroes the emission
 * counters and registers a per-frame update, which moves the live particles, removes the expired
 * ones, makes the births due and unregisters itself once nothing is emitting or alive. draw()
 * derives colour and size from each particle's age, so these are not stored per frame.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/core/Dirty.h"
#include "engine/render/Canvas.h"

namespace engine::ui {
namespace {

// Births due after `seconds` at `rate`; the small allowance keeps sums of
// frame times (1/60 s is not exact in binary) from losing a birth.
uint64_t birthsDue(double seconds, float rate) {
    // At 20 per second, a sum of 0.0499999999 s gives 0.999999998, which the allowance lifts past
    // 1, so the birth is not put off by a frame. A negative rate counts as 0.
    return static_cast<uint64_t>(std::floor(seconds * std::max(rate, 0.0f) + 1e-6));
}

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

uint8_t scale8(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

ParticleEmitter::Ptr ParticleEmitter::create(ParticleConfig config) {
    auto e = std::make_shared<ParticleEmitter>();
    e->setConfig(std::move(config));
    return e;
}

void ParticleEmitter::setConfig(ParticleConfig config) {
    config_ = std::move(config);
}

void ParticleEmitter::start() {
    emitting_ = true;
    // Both counters go back together, because update() compares the births due for elapsed_ with
    // emitted_.
    elapsed_ = 0;
    emitted_ = 0;
    ensureUpdating();
    markDirty(*this);
}

void ParticleEmitter::stop() {
    // The update stays registered: update() still has to run out the live particles and then
    // unregisters itself.
    emitting_ = false;
}

void ParticleEmitter::reset() {
    particles_.clear();
    start();
}

void ParticleEmitter::ensureUpdating() {
    // Node-bound: the entry ends with the node, so the raw this stays valid.
    if (!updateId_) updateId_ = scheduleUpdate([this](float dt) { update(dt); });
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    // cleanup() has zeroed updateId_, so an emitter still active needs a new entry here.
    if (isActive()) ensureUpdating();
}

void ParticleEmitter::cleanup() {
    Node::cleanup();
    updateId_ = 0;  // the scheduler forgot the entry
}

void ParticleEmitter::update(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + config_.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Births come after this, so a new particle is first drawn at its birth place with age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        elapsed_ += dt;
        const bool ends = config_.duration >= 0 && elapsed_ >= config_.duration;
        // In the last frame births are counted up to the duration, not the time reached: with
        // duration 1 and rate 20, a frame ending at 1.3 s brings the total to 20, not 26.
        const uint64_t due = birthsDue(ends ? config_.duration : elapsed_, config_.emissionRate);
        // emitted_ advances even when the limit blocks a birth, so blocked births are dropped
        // instead of bursting out once there is room.
        for (; emitted_ < due; ++emitted_)
            if (particles_.size() < config_.maxParticles) emitOne();
        if (ends) emitting_ = false;
    }

    markDirty(*this);
    if (!isActive()) {
        unschedule(updateId_);
        updateId_ = 0;
    }
}

// The order of the vary() calls decides which random draw feeds which property, so reordering them
// changes what a given seed produces.
void ParticleEmitter::emitOne() {
    Random& rng = random();
    auto vary = [&](float base, float range) {
        return base + range * static_cast<float>(rng.real() * 2 - 1);
    };
    Particle p;
    // Kept above zero because draw() divides the age by it.
    p.life = std::max(vary(config_.life, config_.lifeVariance), 1e-3f);
    const float a = vary(config_.angle, config_.angleVariance) * std::numbers::pi_v<float> / 180;
    const float speed = vary(config_.speed, config_.speedVariance);
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    p.position = {vary(0, config_.positionVariance.x), vary(0, config_.positionVariance.y)};
    p.startSize = std::max(vary(config_.startSize, config_.startSizeVariance), 0.0f);
    p.free = positionType_ == PositionType::Free;
    if (p.free) {
        const Affine w = nodeToWorldTransform();
        p.position = w.apply(p.position);
        // A velocity is a direction, so it takes the transform's linear part without the
        // translation that the position gets.
        p.velocity = {w.a * p.velocity.x + w.c * p.velocity.y, w.b * p.velocity.x + w.d * p.velocity.y};
    }
    particles_.push_back(p);
}

void ParticleEmitter::draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) {
    if (particles_.empty() || opacity == 0) return;
    // Free particles hold world positions: undo this node's own transform.
    const Affine freeSpace = toWorld * nodeToWorldTransform().inverse();
    const Color4B& c0 = config_.startColor;
    const Color4B& c1 = config_.endColor;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        // From 16 to 4, a particle halfway through its life is 10 wide; the rectangle below is
        // centred on its position.
        const float size = p.startSize + (config_.endSize - p.startSize) * t;
        if (size <= 0) continue;
        const Color4B c{scale8(mix(c0.r, c1.r, t), color.r), scale8(mix(c0.g, c1.g, t), color.g),
                        scale8(mix(c0.b, c1.b, t), color.b), scale8(mix(c0.a, c1.a, t), opacity)};
        const Rect r{p.position.x - size / 2, p.position.y - size / 2, size, size};
        const Affine& m = p.free ? freeSpace : toWorld;
        if (config_.shape == ParticleConfig::Shape::Circle) {
            canvas.fillEllipse(m, r, c);
        } else {
            canvas.fillRect(m, r, c);
        }
    }
}

Node::Ptr ParticleEmitter::cloneSelf() const {
    // The update id and counters keep their defaults, since the id stands for this emitter's own
    // scheduler entry.
    auto e = std::make_shared<ParticleEmitter>();
    e->copyPropertiesFrom(*this);
    e->config_ = config_;
    e->positionType_ = positionType_;
    return e;
}

}  // namespace engine::ui
