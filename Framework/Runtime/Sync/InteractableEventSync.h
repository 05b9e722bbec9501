#pragma once

#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Mechanics/BaseInteractable.h"
#include "Framework/Runtime/Sync/Mirror.h"

namespace tavik {

class NetOwnershipTransfer;

/// Raises a piece's grab, release, touch and untouch on every member of a room: here from the piece's
/// `Interactable`, and on the others from the call that follows. Steps listen to these events, never to
/// the interactable's, so that every member completes the same sub-step.
///
/// Each event carries the hand. A call names the hand by the id of the network view on its object, and
/// the receiver raises the event with its own copy of that hand.
class InteractableEventSync : public Component, public RemoteCallable {
public:
    /// On the same object; steps release the piece and switch its grab through it.
    Ref<Interactable> interactable;
    /// What `AutoResetTimer` puts back.
    OPTIONAL_FIELD(Ref<BaseInteractable>, _baseInteractableRef);

    EVENT(Touched, Ref<Interactor>);
    EVENT(Untouched, Ref<Interactor>);
    EVENT(Grabbed, Ref<Interactor>);
    EVENT(Ungrabbed, Ref<Interactor>);

    /// While `AutoResetTimer` waits.
    bool _autoResetCoroutineRunning = false;
    OPTIONAL_FIELD(Ref<NetOwnershipTransfer>, ownershipTransfer);

    /// Switch grab and touch on this member only.
    void EnableGrab();
    void DisableGrab();
    OPERATION(EnableGrab);
    OPERATION(DisableGrab);

    /// After `seconds`, puts the piece back where it started, unless it is on its way there already.
    TimedRoutine AutoResetTimer(float seconds);
    OPERATION(AutoResetTimer);

    // What this member's interactable reports.
    void OnGrab(Ref<Interactor> interactor);
    void OnUnrab(Ref<Interactor> interactor) { Raise(Ungrabbed, "OnUngrabRPC", interactor); }
    void OnTouched(Ref<Interactor> interactor) { Raise(Touched, "OnTouchedRPC", interactor); }
    void OnUntouched(Ref<Interactor> interactor) { Raise(Untouched, "OnUntouchedRPC", interactor); }

    // What the others report: each takes the view id of the hand.
    REMOTE_CALLS(OnGrabRPC, OnUngrabRPC, OnTouchedRPC, OnUntouchedRPC);
    void OnGrabRPC(int viewId);
    void OnUngrabRPC(int viewId);
    void OnTouchedRPC(int viewId) { Receive(Touched, "OnTouchedRPC", viewId); }
    void OnUntouchedRPC(int viewId) { Receive(Untouched, "OnUntouchedRPC", viewId); }

    void OnCreate() override;

private:
    void Raise(Event<Ref<Interactor>>& event, std::string_view call, const Ref<Interactor>& interactor);
    void Receive(Event<Ref<Interactor>>& event, std::string_view call, int viewId);

    Ref<NetworkView> netView;
};

}  // namespace tavik
