#pragma once

#include "Engine/Interaction/TrackedRig.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {

/// A rig whose hands touch with small trigger spheres and grab, for scenes that append their own objects.
inline constexpr auto kRig = R"(
- id: Rig
  TrackedRig: {head: Head, leftHand: LeftHand, rightHand: RightHand}
  children:
    - {id: Head}
    - {id: LeftHand, SphereCollider: {isTrigger: true, radius: 0.06}, Rigidbody: {isKinematic: true},
       Interactor: {hand: Left}}
    - {id: RightHand, SphereCollider: {isTrigger: true, radius: 0.06}, Rigidbody: {isKinematic: true},
       Interactor: {hand: Right}}
)";

/// Drives a test world's rig as a device would: it writes head and hand poses and controls, nothing else.
class Trainee {
public:
    explicit Trainee(TestWorld& world) : world_{world} {}

    HandInput& Controls(Hand hand) { return XrInput::Get()[hand]; }
    Ref<TrackedRig> Rig() const { return world_.Find<TrackedRig>(); }

    /// Puts a hand at a point of the world at once.
    void Put(Hand hand, Vec3 point, Quat rotation = kNoRotation) {
        Controls(hand).pose = Rig()->ToTracked({point, rotation});
    }
    /// Moves a hand to a point of the world in a straight line, frame by frame.
    void Move(Hand hand, Vec3 point, Seconds over = 0.5s) {
        const Pose start = Rig()->ToWorld(Controls(hand).pose);
        const int frames = std::max(1, static_cast<int>(over / TestWorld::kFrame));
        for (int i = 1; i <= frames; ++i) {
            Put(hand, Lerp(start.position, point, static_cast<float>(i) / frames), start.rotation);
            world_.Run(TestWorld::kFrame);
        }
    }
    void Grip(Hand hand, float value) {
        Controls(hand).grip = value;
        world_.Run(TestWorld::kFrame);
    }
    /// Looks from where the head is towards a heading, in degrees.
    void Face(float degrees) {
        XrInput::Get().head.pose.rotation = Euler(0, degrees, 0);
        world_.Run(TestWorld::kFrame);
    }

private:
    TestWorld& world_;
};

/// The heading of an object's forward axis, in degrees from Z towards X.
inline float HeadingOf(const Object& object) {
    const Vec3 forward = object.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace tavik
