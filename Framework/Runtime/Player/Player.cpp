/*
 * Copies the poses of the local rig's head and controllers onto an avatar's parts each frame, on
 * the owner's copy alone. The rig is looked up once, at start, so it has to exist by then; without
 * it the parts are hidden but not moved.
 */
#include "Framework/Runtime/Player/Player.h"

#include "Engine/Core/World.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

void Player::OnStart() {
    netView = GetObject().GetInParents<NetworkView>();
    // The local rig: the spawner's, else the first in the world.
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    if (spawner && spawner->localPlayer) rig = spawner->localPlayer->Get<XR>();
    if (!rig) rig = GetWorld().Find<XR>();
    if (!rig) return;
    const Object& root = rig->GetObject();
    headRig = root.Child(kHeadPath);
    leftHandRig = root.Child(kLeftControllerPath);
    rightHandRig = root.Child(kRightControllerPath);
}

void Player::OnFrame() {
    if (!netView || !netView->IsMine()) return;
    // Hidden parts still take the poses below; on other members' copies the return above leaves
    // visibility alone.
    for (const Ref<Object>& part : {head, leftHand, rightHand}) part->SetActive(false);
    MapPosition(*head, headRig);
    MapPosition(*leftHand, leftHandRig);
    MapPosition(*rightHand, rightHandRig);
}

void Player::MapPosition(Object& target, const Ref<Object>& rigTransform) {
    if (rigTransform) target.SetPose(rigTransform->GetPose());
}

}  // namespace tavik
