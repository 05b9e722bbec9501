/*
 * Hands the registry the eight component classes of the sync group, among them those that mirror a
 * drive's and a piece's notifications.
 */
#include "Framework/Runtime/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Sync/AngularDriveFacadeSync.h"
#include "Framework/Runtime/Sync/InteractableEventSync.h"
#include "Framework/Runtime/Sync/InteractableOwnerTag.h"
#include "Framework/Runtime/Sync/NetOwnershipTransfer.h"
#include "Framework/Runtime/Sync/NetPoseView.h"
#include "Framework/Runtime/Sync/NetRigidbodyView.h"
#include "Framework/Runtime/Sync/PointerEventSync.h"
#include "Framework/Runtime/Sync/SnapZoneSync.h"

namespace tavik {

void RegisterSync(Registry& registry) {
    // `InteractableOwnerTag` is listed too, although `NetOwnershipTransfer` adds and removes it
    // while the program runs.
    registry.Add<InteractableEventSync, InteractableOwnerTag, NetOwnershipTransfer, NetRigidbodyView,
                 NetPoseView, SnapZoneSync, AngularDriveFacadeSync, PointerEventSync>();
}

}  // namespace tavik
