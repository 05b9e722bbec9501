#pragma once

#include "Engine/Interaction/Interactable.h"

namespace tavik {

/// A part that a hand moves between two limits, such as a wheel, a valve, a lever, a slider or a drawer: its
/// object carries an `Interactable`, which then stays where the drive puts it instead of following the hand.
///
/// Its value lies between the `limits`; the normalised value goes from 0 at the lower limit to 1 at the
/// upper; the step value counts whole steps of `stepIncrement` across `stepRange`. Each notification
/// carries the value of its kind.
class Drive : public Component {
public:
    FIELD(Vec2, limits, Vec2{0, 1});
    FIELD(float, initialValue, 0.0f);
    FIELD(Vec2, stepRange, Vec2{0, 10});
    FIELD(float, stepIncrement, 1.0f);
    /// Normalised. With `moveToTargetValue`, the drive turns itself there while no hand holds it.
    FIELD(float, targetValue, 1.0f);
    FIELD(bool, moveToTargetValue, false);
    /// How near, normalised, counts as at the target.
    FIELD(float, targetTolerance, 0.01f);
    /// Value per second, when it drives itself.
    FIELD(float, driveSpeed, 1.0f);
    /// When let go, it settles on the nearest whole step.
    FIELD(bool, snapToStepOnRelease, false);

    EVENT(ValueChanged, float);
    EVENT(StepValueChanged, float);
    EVENT(NormalizedValueChanged, float);
    /// The first time it reaches the target, and each time it arrives there again.
    EVENT(InitialTargetReached, float);
    EVENT(TargetValueReached, float);
    EVENT(StartedMoving, float);
    EVENT(StoppedMoving, float);
    /// It arrived at a limit, with the value there.
    EVENT(LowerLimitReached, float);
    EVENT(UpperLimitReached, float);

    float GetValue() const { return value_; }
    float NormalizedValue() const;
    float StepValue() const;
    /// Moves it there, within its limits, as a hand would.
    void SetValue(float value);
    /// Normalised.
    void SetTargetValue(float normalized);
    OPERATION(SetValue);
    OPERATION(SetTargetValue);
    bool IsMoving() const { return moving_; }
    Ref<Interactable> GetInteractable() const { return interactable_; }

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// Where the part stands at its value.
    virtual void Apply(float value) = 0;
    /// The hand's place along the drive's motion, in value units, whose changes move the drive; `from`
    /// starts measuring anew.
    virtual float Measure(const Pose& hand, bool from) = 0;
    /// The world's direction of the axis, and the pivot on it.
    Vec3 WorldAxis(Vec3 axis) const;
    /// Its own pose before it was first moved.
    Pose rest_;

private:
    void Change(float value);

    Ref<Interactable> interactable_;
    float value_ = 0;
    float lastStep_ = 0;
    float handStart_ = 0;
    float valueAtGrab_ = 0;
    bool moving_ = false;
    bool changed_ = false;
    bool atTarget_ = false;
    bool reachedOnce_ = false;
    bool wasHeld_ = false;
};

/// Turns about `axis` (in its own space as it starts) through its pivot, by degrees; a hand turns it by
/// going round the axis, as on a wheel's rim or a lever's handle.
class RotaryDrive : public Drive {
public:
    FIELD(Vec3, axis, kUp);

    RotaryDrive() { limits = {0, 360}; }

protected:
    void Apply(float degrees) override;
    float Measure(const Pose& hand, bool from) override;

private:
    float lastAngle_ = 0;
    float turned_ = 0;
};

/// Slides along `axis` (in its own space as it starts) from where it starts, by metres.
class LinearDrive : public Drive {
public:
    FIELD(Vec3, axis, kForward);

    LinearDrive() { limits = {0, 0.3f}; }

protected:
    void Apply(float metres) override;
    float Measure(const Pose& hand, bool from) override;
};

}  // namespace tavik
