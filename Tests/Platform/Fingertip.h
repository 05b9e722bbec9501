#pragma once

#include "Tests/Support/Trainee.h"

namespace tavik {

/// A rig whose right hand ends in a fingertip, a small trigger sphere, as the player's rig's index does.
inline constexpr auto kFingerRig = R"(
- id: Rig
  TrackedRig: {head: Head, leftHand: LeftHand, rightHand: RightHand}
  children:
    - {id: Head}
    - {id: LeftHand, at: [-0.3, 0.5, 0], SphereCollider: {isTrigger: true, radius: 0.008},
       Rigidbody: {isKinematic: true}, Interactor: {hand: Left}}
    - {id: RightHand, SphereCollider: {isTrigger: true, radius: 0.008}, Rigidbody: {isKinematic: true},
       Interactor: {hand: Right}}
)";

/// Pushes a fingertip into a panel's button along the button's forward axis, to `depth` past its face,
/// from the side that `fromBehind` says, and draws it back out.
inline void Poke(Trainee& hands, const Object& button, float depth, bool fromBehind = false,
                 Hand hand = Hand::Right) {
    const Vec3 in = button.Forward() * (fromBehind ? -1.0f : 1.0f);
    const Vec3 face = button.Position();
    hands.Put(hand, face - in * 0.1f);
    hands.Move(hand, face - in * 0.03f, 0.1s);
    hands.Move(hand, face + in * depth, 0.2s);
    hands.Move(hand, face - in * 0.1f, 0.2s);
}

}  // namespace tavik
