#pragma once
// Actions that change one property of their node over a duration. Each reads
// the property's value when it starts, so relative ones ("By") add up when
// repeated or chained.

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/core/Action.h"

namespace engine {

// Moves the node to a position in its parent's space.
class MoveTo : public ActionInterval {
public:
    MoveTo(float seconds, Vec2 to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Vec2 from_, to_;
};

// Moves the node by an offset from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    MoveBy(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Vec2 from_, delta_;
};

// Changes the node's own opacity to a value; fadeIn and fadeOut are FadeTo 255 and 0
// from whatever opacity the node has (set 0 first to fade a new node in).
class FadeTo : public ActionInterval {
public:
    FadeTo(float seconds, uint8_t to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    float from_ = 0;
    uint8_t to_;
};

// Scales the node to the given factors.
class ScaleTo : public ActionInterval {
public:
    ScaleTo(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Vec2 from_, to_;
};

// Multiplies the node's scale by the given factors.
class ScaleBy : public ActionInterval {
public:
    ScaleBy(float seconds, float fx, float fy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    Vec2 from_, factor_;
};

// Turns the node to an angle (degrees, clockwise) the short way round; it ends at
// the same angle modulo 360, reached from the node's current rotation.
class RotateTo : public ActionInterval {
public:
    RotateTo(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    float from_ = 0, turn_ = 0, to_;
};

// Turns the node by an angle (degrees, clockwise; more than 360 spins).
class RotateBy : public ActionInterval {
public:
    RotateBy(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override;

private:
    float from_ = 0, turn_;
};

// Does nothing for a while: the pause between steps of a sequence.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float seconds);
    void update(float) override {}
    std::unique_ptr<Action> clone() const override;
};

// Factories; negative or NaN seconds count as 0 (the action ends on its first step).
std::unique_ptr<MoveTo> moveTo(float seconds, Vec2 to);
std::unique_ptr<MoveBy> moveBy(float seconds, Vec2 delta);
std::unique_ptr<FadeTo> fadeTo(float seconds, uint8_t opacity);
std::unique_ptr<FadeTo> fadeIn(float seconds);
std::unique_ptr<FadeTo> fadeOut(float seconds);
std::unique_ptr<ScaleTo> scaleTo(float seconds, float scale);
std::unique_ptr<ScaleTo> scaleTo(float seconds, float sx, float sy);
std::unique_ptr<ScaleBy> scaleBy(float seconds, float factor);
std::unique_ptr<ScaleBy> scaleBy(float seconds, float fx, float fy);
std::unique_ptr<RotateTo> rotateTo(float seconds, float degrees);
std::unique_ptr<RotateBy> rotateBy(float seconds, float degrees);
std::unique_ptr<DelayTime> delayTime(float seconds);

}  // namespace engine
