#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Interaction/XrInput.h"

namespace tavik {

/// The local player's tracking space. Its object is the floor point under the middle of the play area, and
/// moves only by locomotion; its head and hands follow what the attached device reports, relative to it.
///
/// Switch it off on a rig that nobody here wears, such as another user's copy.
class TrackedRig : public Component {
public:
    FIELD(Ref<Object>, head);
    FIELD(Ref<Object>, leftHand);
    FIELD(Ref<Object>, rightHand);

    /// The rig that `object` belongs to, if any.
    static Ref<TrackedRig> Of(const Object& object) { return object.GetInParents<TrackedRig>(); }

    Ref<Object> HandObject(Hand hand) const { return hand == Hand::Left ? leftHand : rightHand; }
    /// Where a tracking-space pose lies in the world, and back: how an automatic trainee reaches a target.
    Pose ToWorld(const Pose& tracked) const;
    Pose ToTracked(const Pose& world) const;

    /// Turns the rig about the vertical line through the head, which stays where it is.
    void TurnAboutHead(float degrees);
    /// Moves the rig so that the head is at `position` across the floor, and its floor at `floorHeight`.
    void PutHeadOver(Vec3 position, float floorHeight);

    /// Places the head and hands where the device says. Done before the physics and each frame.
    void Follow();
    void OnPhysicsStep() override { Follow(); }
    void OnFrame() override { Follow(); }
    /// Ahead of everything that reads the hands.
    int ExecutionOrder() const override { return order::kEngine - 10; }
};

}  // namespace tavik
