#pragma once

namespace tavik {

/// A rig whose hands have network views, as the player rig's do; a piece with everything that mirrors it,
/// its zone, a wheel, and a pointer aimed at a target two metres ahead.
inline constexpr auto kSyncBench = R"(
- id: Rig
  TrackedRig: {head: Head, leftHand: LeftHand, rightHand: RightHand}
  children:
    - {id: Head}
    - {id: LeftHand, SphereCollider: {isTrigger: true, radius: 0.04}, Rigidbody: {isKinematic: true},
       Interactor: {hand: Left}, NetworkView: ~}
    - {id: RightHand, SphereCollider: {isTrigger: true, radius: 0.04}, Rigidbody: {isKinematic: true},
       Interactor: {hand: Right}, NetworkView: ~}
- id: Piece
  at: [0.4, 1, 0.5]
  BoxCollider: {size: [0.05, 0.05, 0.05]}
  Rigidbody: {isKinematic: true}
  Interactable:
    FirstTouched: [Piece.NetOwnershipTransfer.OnTouch]
    LastUntouched: [Piece.NetOwnershipTransfer.OnUntouch]
    Grabbed: [Piece.NetOwnershipTransfer.OnGrab]
  InteractableEventSync: {ownershipTransfer: Piece, _baseInteractableRef: Piece}
  NetOwnershipTransfer: ~
  NetRigidbodyView: ~
  NetPoseView: ~
  NetworkView: ~
  BaseInteractable: ~
- id: Zone
  at: [0, 1, 0.5]
  BoxCollider: {isTrigger: true, size: [0.1, 0.1, 0.1]}
  SnapZone: {accepts: [Piece], Snapped: [Zone.OnSnapped], Unsnapped: [Zone.OnUnsnapped],
             Entered: [Zone.OnEntered], Exited: [Zone.OnExited]}
  SnapZoneSync: ~
  NetworkView: ~
- id: Wheel
  at: [-0.6, 1, 0.5]
  BoxCollider: {size: [0.3, 0.3, 0.05]}
  Interactable: ~
  RotaryDrive: {axis: [0, 0, 1], limits: [0, 360], stepRange: [0, 4]}
  AngularDriveFacadeSync: {isValueChangedActive: false}
  NetworkView: ~
- id: Pointer
  at: [0, 1.5, -1]
  ObjectPointer: {activated: true}
  PointerEventSync: ~
  NetworkView: ~
- id: Target
  at: [0, 1.5, 1]
  NetworkView: ~
  children: [{id: Face, BoxCollider: {size: [0.5, 0.5, 0.1]}}]
)";

}  // namespace tavik
