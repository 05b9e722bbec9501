/*
 * Links the hands of the local player's rig to their handles once, at creation. The rig is reached
 * through the spawner's `localPlayer`, which must therefore be set before this object is created;
 * otherwise a warning is logged and the relations stay as they were.
 */
#include "Framework/Runtime/Player/FillOrientationHandles.h"

#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

void FillOrientationHandles::OnCreate() {
    if (!objectRelations) objectRelations = Get<ObjectRelations>();
    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    const Ref<PlayerRig> rig =
        spawner && spawner->localPlayer ? spawner->localPlayer->Get<PlayerRig>() : nullptr;
    if (!rig || !objectRelations) {
        Log::Warning("{}: there is no local player rig whose hands could take its handles", GetObject().name);
        return;
    }
    // Earlier entries go first, so that the list holds just these two pairs.
    objectRelations->Clear();
    objectRelations->Add(ObjectRef{rig->GetInteractor(HandType::LeftHand)}, LeftOrientationHandle);
    objectRelations->Add(ObjectRef{rig->GetInteractor(HandType::RightHand)}, RightOrientationHandle);
}

}  // namespace tavik
