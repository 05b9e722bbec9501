/*
 * Moves the rig on a pointer's selection or on a direct call. Both ways end in `TeleportTo`, which
 * turns the rig about the head if asked, shifts it under the destination, settles the body and
 * raises `Teleported` last, so that listeners find the rig in its new place.
 */
#include "Engine/Interaction/Teleporter.h"

#include "Engine/Interaction/PseudoBody.h"

namespace tavik {

namespace {

/// The heading of a rotation about the vertical, in degrees.
float Heading(Quat rotation) {
    // Gives 0 for a forward axis along +Z and 90 for one along +X; its height is ignored.
    const Vec3 forward = rotation * kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void Teleporter::OnCreate() {
    if (!rig) rig = TrackedRig::Of(GetObject());
}

void Teleporter::OnStart() {
    for (const Ref<ObjectPointer>& pointer : pointers) {
        if (pointer) pointer->Selected.Add(this, &Teleporter::OnPointerSelected);
    }
}

void Teleporter::OnPointerSelected(const PointerEventData& event) {
    // The angle is 0 for a level floor and 90 for a wall, so the default of 30 turns walls away.
    if (!IsLive() || !event.hit || Angle(event.hit->normal, kUp) > steepestFloor) return;
    TeleportTo({event.hit->point, rig ? rig->head->Rotation() : kNoRotation});
}

void Teleporter::Teleport(Ref<Object> destination) {
    if (!destination) return Log::Warning("{} was asked to teleport to nothing", GetObject().Path());
    TeleportTo(destination->GetPose());
}

void Teleporter::TeleportTo(const Pose& destination) {
    if (!IsLive()) return Log::Warning("{} is switched off, and does not teleport", GetObject().Path());
    if (!rig) return Log::Warning("{} has no rig to teleport", GetObject().Path());
    if (applyDestinationRotation) {
        // The heading is measured from the device's latest report. A head at 80 degrees and a
        // destination at 90 turn the rig by 10, whatever the rig's own heading is.
        rig->Follow();
        rig->TurnAboutHead(DeltaAngle(Heading(rig->head->Rotation()), Heading(destination.rotation)));
    }
    rig->PutHeadOver(destination.position, destination.position.y);
    // The body arrives standing: whatever it was falling at is gone.
    if (const Ref<PseudoBody> body = rig->GetObject().GetInChildren<PseudoBody>()) body->Settle();
    const Vec3 head = rig->head->Position();
    Teleported({{head.x, rig->GetObject().Position().y, head.z}, rig->GetObject().Rotation()});
}

}  // namespace tavik
