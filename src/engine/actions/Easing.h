#pragma once
// Easing curves that reshape an action's progress (slow starts, overshoots,
// bounces), and the action wrapper that applies one to any interval action.

#include <memory>

#include "engine/core/Action.h"

namespace engine {

// The curves: "In" eases at the start, "Out" at the end, "InOut" at both.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// Every curve once, for tables and tools that offer a choice.
inline constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::SineIn,  Ease::SineOut,  Ease::SineInOut,  Ease::QuadIn,    Ease::QuadOut,
    Ease::QuadInOut,    Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut, Ease::QuartIn,   Ease::QuartOut,
    Ease::QuartInOut,   Ease::QuintIn, Ease::QuintOut, Ease::QuintInOut, Ease::ExpoIn,    Ease::ExpoOut,
    Ease::ExpoInOut,    Ease::CircIn,  Ease::CircOut,  Ease::CircInOut,  Ease::ElasticIn, Ease::ElasticOut,
    Ease::ElasticInOut, Ease::BackIn,  Ease::BackOut,  Ease::BackInOut,  Ease::BounceIn,  Ease::BounceOut,
    Ease::BounceInOut,
};

// Oscillation period of the elastic curves, as a fraction of the duration.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.45f;
// How far the back curves pull past their ends (about 10 %).
inline constexpr float kBackOvershoot = 1.70158f;

// The curve's value at t; t is clamped to [0, 1], so every curve gives exactly 0
// at 0 and 1 at 1. Elastic and back curves leave [0, 1] in between.
float ease(Ease curve, float t);

// Runs an interval action along an easing curve: same duration, reshaped progress.
class EaseAction : public ActionInterval {
public:
    EaseAction(Ease curve, std::unique_ptr<ActionInterval> inner);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    Ease curve_;
    std::unique_ptr<ActionInterval> inner_;
};

// The action, eased: runAction(eased(Ease::QuadOut, moveTo(0.3f, {0, 100}))).
std::unique_ptr<EaseAction> eased(Ease curve, std::unique_ptr<ActionInterval> inner);

}  // namespace engine
