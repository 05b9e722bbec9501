/*
 * Decides at creation whether this copy of the rig belongs to the local user, and switches its
 * parts on if so. Without a platform link or outside a shared room it activates at once; in a
 * shared room the network view's ownership decides. Afterwards only the owner's rig in a shared
 * room watches the headset each frame.
 */
#include "Framework/Runtime/Player/MyPlayerActivator.h"

#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/PlatformLink.h"

namespace tavik {

void MyPlayerActivator::OnCreate() {
    netView = Get<NetworkView>();
    if (!netView) return;
    RoomClient& room = RoomClient::Current();
    if (!PlatformLink::Get()) {
        room.SetOffline(true);
        ActivateAll();
        return;
    }
    if (!InSharedRoom()) return ActivateAll();
    if (!room.InRoom()) return;
    if (!netView->IsMine()) {
        for (const Ref<Collider>& collider : GetObject().GetAllInChildren<Collider>())
            collider->SetEnabled(false);
        return;
    }
    if (CheckForIfHeadsetIsConnected) {
        watching_ = true;
        // Starts from the present state, so a headset already absent is not taken for a change on
        // the first frame.
        wasConnected_ = XrInput::Get().head.connected;
    }
    ActivateAll();
}

void MyPlayerActivator::ActivateAll() {
    for (const Ref<Object>& part : {CameraProcessor, InputSystem, Input, Locomotors, Pointers,
                                    LeftInteractorInternal, RightInteractorInternal, Trackers}) {
        part->SetActive(true);
    }
    // The tracking space follows this computer's headset only on the wearer's own rig.
    if (trackedAlias) trackedAlias->SetEnabled(true);
}

void MyPlayerActivator::OnFrame() {
    if (!watching_) return;
    const bool connected = XrInput::Get().head.connected;
    // The exchange stores the new state and returns the old one, so the handler runs once per
    // change.
    if (connected == std::exchange(wasConnected_, connected)) return;
    OnHeadsetConnectionStatusChanged(connected);
}

void MyPlayerActivator::OnHeadsetConnectionStatusChanged(bool connected) {
    if (connected) return;
    if (PlatformLink* const platform = PlatformLink::Get()) platform->BackToMainMenu();
}

void MyPlayerActivator::OnDestroy() {
    watching_ = false;
}

}  // namespace tavik
