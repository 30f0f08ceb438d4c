/*
 * Maps linear progress to a curve value and drives a wrapped interval action with it. ease settles
 * both ends itself and sends what lies strictly between 0 and 1 to the formulas, so the helpers
 * need not be exact at the ends. EaseAction takes over the inner action's duration, passes start
 * and stop on to it, and replaces only the progress value handed to its update.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

#include "engine/actions/ActionSupport.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float powIn(float t, int p) {
    return std::pow(t, static_cast<float>(p));
}
float powOut(float t, int p) {
    return 1 - std::pow(1 - t, static_cast<float>(p));
}
// The factor 2^(p - 1) makes the halves meet: for p = 2 at t = 0.5 the left gives 2 * 0.25 and the
// right 1 - 1 / 2, both 0.5.
float powInOut(float t, int p) {
    const float e = static_cast<float>(p);
    return t < 0.5f ? std::pow(2.0f, e - 1) * std::pow(t, e) : 1 - std::pow(-2 * t + 2, e) / 2;
}

// Decaying sine; the quarter-period shift makes the wave leave 0 at t = 0.
float elasticIn(float t, float period) {
    const float s = period / 4;
    // At t = 1 the sine's argument is -pi / 2, so the product is -1 * -1 = 1 and the curve arrives
    // at its end without a jump.
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
    const float s = period / 4;
    // u runs from -1 to 1. At u = 0 the wave is -1, and both branches give 0.5.
    const float u = 2 * t - 1;
    const float wave = std::sin((u - s) * 2 * kPi / period);
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

// Negative until t = s / (s + 1), about 0.63 for kBackOvershoot; this is the pull backwards before
// the start.
float backIn(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
// The mirror of backIn, equal to 1 - backIn(1 - t), so it rises above 1 before settling.
float backOut(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float backInOut(float t, float s) {
    const float k = s * 1.525f;  // keeps the in-out overshoot near the one-sided curves'
    if (t < 0.5f) return backIn(2 * t, k) / 2;
    return (backOut(2 * t - 1, k) + 1) / 2;
}

// Four parabolas that meet at 1, the height of each impact. As d * d equals n, the first reaches n
// / (d * d) = 1 at t = 1 / d; the second, centred on 1.5 / d, starts there at 0.25 + 0.75 = 1 and
// dips to 0.75. Changing one constant alone breaks the joins.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float ease(Ease curve, float t) {
    // The ends are exact whatever the formula's rounding: actions finish where they should.
    if (!(t > 0)) return 0;  // also NaN
    // Composites finish their last child only on a progress of exactly 1, so an eased one depends
    // on this value.
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::QuadIn:
            return powIn(t, 2);
        case Ease::QuadOut:
            return powOut(t, 2);
        case Ease::QuadInOut:
            return powInOut(t, 2);
        case Ease::CubicIn:
            return powIn(t, 3);
        case Ease::CubicOut:
            return powOut(t, 3);
        case Ease::CubicInOut:
            return powInOut(t, 3);
        case Ease::QuartIn:
            return powIn(t, 4);
        case Ease::QuartOut:
            return powOut(t, 4);
        case Ease::QuartInOut:
            return powInOut(t, 4);
        case Ease::QuintIn:
            return powIn(t, 5);
        case Ease::QuintOut:
            return powOut(t, 5);
        case Ease::QuintInOut:
            return powInOut(t, 5);
        case Ease::ExpoIn:
            // The formula tends to 2^-10, about 0.001, near t = 0; the early return above supplies
            // the true 0.
            return std::pow(2.0f, 10 * t - 10);
        case Ease::ExpoOut:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::ExpoInOut:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::CircIn:
            return 1 - std::sqrt(1 - t * t);
        case Ease::CircOut:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::CircInOut:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::ElasticIn:
            return elasticIn(t, kElasticPeriod);
        case Ease::ElasticOut:
            return elasticOut(t, kElasticPeriod);
        case Ease::ElasticInOut:
            return elasticInOut(t, kElasticInOutPeriod);
        case Ease::BackIn:
            return backIn(t, kBackOvershoot);
        case Ease::BackOut:
            return backOut(t, kBackOvershoot);
        case Ease::BackInOut:
            return backInOut(t, kBackOvershoot);
        case Ease::BounceIn:
            return 1 - bounceOut(1 - t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            // Each half is a bounce at double speed and half height. At t = 0.25, bounceOut(0.5)
            // is about 0.766, which gives about 0.117.
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

EaseAction::EaseAction(Ease curve, std::unique_ptr<ActionInterval> inner)
    : curve_(curve), inner_(orNothing(std::move(inner), "eased")) {
    // Read from inner_, not from the parameter, which has been moved from and may have been null.
    duration_ = inner_->duration();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
    // Elastic and back curves pass values outside [0, 1], so the inner action's update has to
    // accept them.
    inner_->update(ease(curve_, t));
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> EaseAction::clone() const {
    // cloneAs keeps the ActionInterval type that the constructor asks for; a plain clone returns
    // only an Action.
    return std::make_unique<EaseAction>(curve_, cloneAs(*inner_));
}

std::unique_ptr<EaseAction> eased(Ease curve, std::unique_ptr<ActionInterval> inner) {
    return std::make_unique<EaseAction>(curve, std::move(inner));
}

}  // namespace engine
