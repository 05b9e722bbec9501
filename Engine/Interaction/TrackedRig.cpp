/*
 * Carries poses between tracking space and the world, and moves the rig by where the head is, not
 * by its own origin. Each move ends in `Follow`, so that head and hands are right at once and not
 * a frame later.
 */
#include "Engine/Interaction/TrackedRig.h"

namespace tavik {

Pose TrackedRig::ToWorld(const Pose& tracked) const {
    return GetObject().GetPose() * tracked;
}

Pose TrackedRig::ToTracked(const Pose& world) const {
    return GetObject().GetPose().Inverse() * world;
}

void TrackedRig::TurnAboutHead(float degrees) {
    Object& rig = GetObject();
    const Vec3 pivot = head->Position();
    const Quat turn = AngleAxis(degrees, kUp);
    // A rig 1 m to one side of the head ends up 1 m to the other after 180 degrees.
    rig.SetPose({pivot + turn * (rig.Position() - pivot), turn * rig.Rotation()});
    Follow();
}

void TrackedRig::PutHeadOver(Vec3 position, float floorHeight) {
    Object& rig = GetObject();
    Follow();
    // With the rig at x = 1, the head at 1.2 and a target of 5, the rig moves by 3.8 to 4.8.
    const Vec3 across = position - head->Position();
    rig.SetPosition({rig.Position().x + across.x, floorHeight, rig.Position().z + across.z});
    Follow();
}

void TrackedRig::Follow() {
    if (!IsLive()) return;
    const XrInput& input = XrInput::Get();
    // The device keeps reporting a hand's last pose while it has lost sight of it.
    head->SetPose(ToWorld(input.head.pose));
    leftHand->SetPose(ToWorld(input[Hand::Left].pose));
    rightHand->SetPose(ToWorld(input[Hand::Right].pose));
}

}  // namespace tavik
