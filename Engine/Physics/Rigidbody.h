#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Makes its object, with the colliders on and below it, one body that the physics moves: under gravity and
/// forces, or, when kinematic, only where code puts it, pushing what is in the way.
class Rigidbody : public Component {
public:
    FIELD(float, mass, 1.0f);
    FIELD(bool, isKinematic, false);
    FIELD(bool, useGravity, true);
    /// Slows movement and turning, per second.
    FIELD(float, drag, 0.0f);
    FIELD(float, angularDrag, 0.05f);
    /// Keeps it from turning, as a carried tray or a sliding drawer.
    FIELD(bool, freezeRotation, false);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);
    /// Newtons, for the next step of the physics.
    void AddForce(Vec3 force);
    /// A change of velocity at once.
    void AddImpulse(Vec3 impulse);
    void SetKinematic(bool kinematic);
    OPERATION(SetKinematic);
    /// Whether it has come to rest.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return order::kEngine; }
};

}  // namespace tavik
