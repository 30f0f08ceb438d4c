/*
 * Animates a node's position, opacity, scale and rotation by interpolating between a start value
 * and a goal. Constructors store the goal and a duration cleaned by nonNegative; startWithTarget
 * reads the start value from the node, so it has to run before update. Each update computes its
 * result from that start value instead of the previous frame's, so rounding does not build up and
 * skipped frames do no harm. Progress outside [0, 1] is extrapolated, which lets eased actions
 * overshoot.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionSupport.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Deliberately unclamped: from 0 to 100, t = 1.1 gives 110.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

}  // namespace

MoveTo::MoveTo(float seconds, Vec2 to) : to_(to) {
    duration_ = nonNegative(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at construction, so the move begins wherever earlier actions left the
    // node.
    from_ = target->position();
}

void MoveTo::update(float t) {
    target_->setPosition(lerp(from_, to_, t));
}

std::unique_ptr<Action> MoveTo::clone() const {
    // Only the settings are copied; from_ is filled in when the copy starts.
    return std::make_unique<MoveTo>(duration_, to_);
}

MoveBy::MoveBy(float seconds, Vec2 delta) : delta_(delta) {
    duration_ = nonNegative(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A new start takes the position reached so far, so repeated runs add up.
    from_ = target->position();
}

void MoveBy::update(float t) {
    // Starting at x = 10 with a delta of 100, t = 0.5 sets x to 60. Position changes made by
    // others during the move are overwritten.
    target_->setPosition(from_ + delta_ * t);
}

std::unique_ptr<Action> MoveBy::clone() const {
    return std::make_unique<MoveBy>(duration_, delta_);
}

FadeTo::FadeTo(float seconds, uint8_t to) : to_(to) {
    duration_ = nonNegative(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    // Eased curves overshoot: keep the value a valid opacity.
    const float v = std::clamp(std::round(lerp(from_, to_, t)), 0.0f, 255.0f);
    // The clamp has to come before this cast, since converting a float beyond the range of uint8_t
    // is undefined. From 155 to 255, t = 1.1 gives 265, stored as 255.
    target_->setOpacity(static_cast<uint8_t>(v));
}

std::unique_ptr<Action> FadeTo::clone() const {
    return std::make_unique<FadeTo>(duration_, to_);
}

ScaleTo::ScaleTo(float seconds, float sx, float sy) : to_(sx, sy) {
    duration_ = nonNegative(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float t) {
    const Vec2 s = lerp(from_, to_, t);
    target_->setScaleX(s.x);
    target_->setScaleY(s.y);
}

std::unique_ptr<Action> ScaleTo::clone() const {
    return std::make_unique<ScaleTo>(duration_, to_.x, to_.y);
}

ScaleBy::ScaleBy(float seconds, float fx, float fy) : factor_(fx, fy) {
    duration_ = nonNegative(seconds);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = {target->scaleX(), target->scaleY()};
}

void ScaleBy::update(float t) {
    // The factor applies to the scale found at the start: from 2 with factor 1.5 the goal is 3,
    // and t = 0.5 gives 2.5. An axis that starts at 0 stays at 0.
    const Vec2 to{from_.x * factor_.x, from_.y * factor_.y};
    const Vec2 s = lerp(from_, to, t);
    target_->setScaleX(s.x);
    target_->setScaleY(s.y);
}

std::unique_ptr<Action> ScaleBy::clone() const {
    return std::make_unique<ScaleBy>(duration_, factor_.x, factor_.y);
}

RotateTo::RotateTo(float seconds, float degrees) : to_(degrees) {
    duration_ = nonNegative(seconds);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->rotation();
    // The turn folded into [-180, 180): never the long way round.
    turn_ = std::fmod(to_ - from_, 360.0f);
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, which becomes a turn of 20; a half turn of 180 becomes -180.
    if (turn_ >= 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float t) {
    // Ends on from_ + turn_, which can differ from to_ by full turns: from 350 to 10 it finishes
    // at 370, the same direction.
    target_->setRotation(from_ + turn_ * t);
}

std::unique_ptr<Action> RotateTo::clone() const {
    return std::make_unique<RotateTo>(duration_, to_);
}

// The angle is not folded as in RotateTo, so 720 makes two full turns and the sign sets the
// direction.
RotateBy::RotateBy(float seconds, float degrees) : turn_(degrees) {
    duration_ = nonNegative(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->rotation();
}

void RotateBy::update(float t) {
    target_->setRotation(from_ + turn_ * t);
}

std::unique_ptr<Action> RotateBy::clone() const {
    return std::make_unique<RotateBy>(duration_, turn_);
}

// Keeps nothing but its length; a length of 0 is what orNothing puts in place of a missing action.
DelayTime::DelayTime(float seconds) {
    duration_ = nonNegative(seconds);
}

std::unique_ptr<Action> DelayTime::clone() const {
    return std::make_unique<DelayTime>(duration_);
}

std::unique_ptr<MoveTo> moveTo(float seconds, Vec2 to) {
    return std::make_unique<MoveTo>(seconds, to);
}
std::unique_ptr<MoveBy> moveBy(float seconds, Vec2 delta) {
    return std::make_unique<MoveBy>(seconds, delta);
}
std::unique_ptr<FadeTo> fadeTo(float seconds, uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds, opacity);
}
// Fades from the node's current opacity, so a node that is already opaque shows no change unless
// its opacity is lowered first.
std::unique_ptr<FadeTo> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}
std::unique_ptr<FadeTo> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}
std::unique_ptr<ScaleTo> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
std::unique_ptr<ScaleTo> scaleTo(float seconds, float sx, float sy) {
    return std::make_unique<ScaleTo>(seconds, sx, sy);
}
// One factor for both axes keeps the node's proportions, even when its x and y scales differ at
// the start.
std::unique_ptr<ScaleBy> scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}
std::unique_ptr<ScaleBy> scaleBy(float seconds, float fx, float fy) {
    return std::make_unique<ScaleBy>(seconds, fx, fy);
}
std::unique_ptr<RotateTo> rotateTo(float seconds, float degrees) {
    return std::make_unique<RotateTo>(seconds, degrees);
}
std::unique_ptr<RotateBy> rotateBy(float seconds, float degrees) {
    return std::make_unique<RotateBy>(seconds, degrees);
}
std::unique_ptr<DelayTime> delayTime(float seconds) {
    return std::make_unique<DelayTime>(seconds);
}

}  // namespace engine
