#pragma once

#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Physics/Physics.h"

namespace tavik {

/// The player's body: an upright capsule under the head that solid colliders stop, that falls under gravity
/// to the floor and steps up what is no higher than `stepHeight`. When the head goes where the body cannot,
/// the rig is held back instead. What the hands hold, and the rig's own colliders, never push it.
///
/// Its object, in the rig, is put at the body's feet.
class PseudoBody : public Component {
public:
    FIELD(float, radius, 0.2f);
    FIELD(float, stepHeight, 0.3f);
    /// The rig above it when unset.
    OPTIONAL_FIELD(Ref<TrackedRig>, rig);

    /// Metres per second, downwards.
    float FallSpeed() const { return fallSpeed_; }
    bool IsGrounded() const { return grounded_; }
    Vec3 Feet() const { return feet_; }
    /// Stands the body under the head where the rig is now, with no speed: after a teleport.
    void Settle();

    void OnCreate() override;
    void OnEnable() override { Settle(); }
    void OnPhysicsStep() override;
    /// After the head has taken its pose, before the hands and what they hold.
    int ExecutionOrder() const override { return order::kEngine - 8; }

private:
    /// The nearest solid hit that counts for the body along `ray`, within `distance`.
    std::optional<RaycastHit> Probe(const Ray& ray, float distance, bool floor) const;
    void Walk(Vec3 wanted);
    void Fall(float seconds);

    Vec3 feet_{0};
    float fallSpeed_ = 0;
    bool grounded_ = true;
};

}  // namespace tavik
