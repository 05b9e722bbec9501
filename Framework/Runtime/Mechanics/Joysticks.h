#pragma once

#include "Engine/Physics/ConfigurableJoint.h"

namespace tavik {

/// A stick that a hand tilts: its tilt about the rotator's X axis and its turn about the rotator's Y axis
/// become two axis values from -1 to 1 in steps of 0.1, reported whenever either changes. `OnGrab` and
/// `OnUnGrab` are bound to the grab and release of the stick's interactable.
class JoystickBase : public Component {
public:
    /// With (horizontal, vertical).
    EVENT(ValueChanged, float, float);
    float HorizontalAxis = 0;
    float VerticalAxis = 0;
    /// The part that tilts.
    FIELD(Ref<Object>, rotator);
    bool isGrabbed = false;
    /// Degrees.
    FIELD(float, angularLimitX, 30.0f);
    /// Applies to the rotator's turn about Y.
    FIELD(float, angularLimitZ, 30.0f);
    /// Held, or still on its way back.
    bool isMoving = false;
    /// The rotator's local angles, from -180 to 180; Z is always 0.
    Vec3 curRot{0};
    float oldHorVal = 0, oldVerVal = 0;
    float newHorVal = 0, newVerVal = 0;

    virtual void OnGrab() { isGrabbed = true; }
    virtual void OnUnGrab() { isGrabbed = false; }
    OPERATION(OnGrab);
    OPERATION(OnUnGrab);
    /// Whether it is held or returning; a released stick that is not yet at rest is sent back.
    bool CheckMoving();
    /// value / (max - min) x 2, within -1 to 1.
    static float NormalizeAxis(float value, float min, float max);
    /// Within -180 to 180.
    static float WrapAngle(float angle);

    void OnStart() override { FirstFrame(); }
    void OnFrame() override { EachFrame(); }

protected:
    virtual void FirstFrame() {}
    virtual void EachFrame();
    /// Lets a released stick return.
    virtual void Reset() {}
    virtual void GetAxisValue();
};

/// A stick whose rotator turns to face a handle that the hand carries, within its limits; a released handle
/// goes home in `resetDelay` seconds.
class JoystickTranformBased : public JoystickBase {
public:
    /// The grabbed handle.
    FIELD(Ref<Object>, lookAt);
    FIELD(float, resetDelay, 0.5f);
    Vec3 initialPosition{0};
    /// From home, when it was let go.
    float distance = 0;

    void OnUnGrab() override;

protected:
    void FirstFrame() override { initialPosition = lookAt->Position(); }
    void EachFrame() override;
    void Reset() override;
};

/// A stick on a joint, which keeps the tilt within the limits.
class JoystickJointBased : public JoystickBase {
public:
    FIELD(Ref<ConfigurableJoint>, joint);

protected:
    void FirstFrame() override;
};

}  // namespace tavik
