#include "Framework/Runtime/Sync/InteractableEventSync.h"

#include "Framework/Runtime/Sync/NetOwnershipTransfer.h"

namespace tavik {

void InteractableEventSync::OnCreate() {
    netView = GetObject().GetInParents<NetworkView>();
    interactable = Get<Interactable>();
    if (!interactable) return Log::Warning("{} has no interactable to mirror", GetObject().Path());
    // They end with this component.
    interactable->Grabbed.Add(this, &InteractableEventSync::OnGrab);
    interactable->Ungrabbed.Add(this, &InteractableEventSync::OnUnrab);
    interactable->Touched.Add(this, &InteractableEventSync::OnTouched);
    interactable->Untouched.Add(this, &InteractableEventSync::OnUntouched);
}

void InteractableEventSync::EnableGrab() {
    interactable->EnableGrab();
    interactable->EnableTouch();
    if (ownershipTransfer) ownershipTransfer->isGrabEnabled = true;
}

void InteractableEventSync::DisableGrab() {
    interactable->DisableGrab();
    interactable->DisableTouch();
    if (ownershipTransfer) ownershipTransfer->isGrabEnabled = false;
}

TimedRoutine InteractableEventSync::AutoResetTimer(float seconds) {
    _autoResetCoroutineRunning = true;
    co_await Wait(Seconds{seconds});
    if (_baseInteractableRef && !_baseInteractableRef->IsResetting()) _baseInteractableRef->ResetCoroutine();
    _autoResetCoroutineRunning = false;
}

void InteractableEventSync::OnGrab(Ref<Interactor> interactor) {
    if (interactable) interactable->SetCarriedElsewhere(false);
    Raise(Grabbed, "OnGrabRPC", interactor);
}

// Another member's hand carries the piece until it lets go: this member's zones leave its copy to the
// carrier's zone, whose snap comes here, so that the copy never takes the piece out of the carrier's hand.
void InteractableEventSync::OnGrabRPC(int viewId) {
    if (interactable) interactable->SetCarriedElsewhere(true);
    Receive(Grabbed, "OnGrabRPC", viewId);
}

void InteractableEventSync::OnUngrabRPC(int viewId) {
    if (interactable) interactable->SetCarriedElsewhere(false);
    Receive(Ungrabbed, "OnUngrabRPC", viewId);
}

void InteractableEventSync::Raise(Event<Ref<Interactor>>& event, std::string_view call,
                                  const Ref<Interactor>& interactor) {
    const int hand = interactor ? Mirror::ViewIdOf(interactor->GetObject()) : 0;
    event(interactor);
    if (!InSharedRoom()) return;
    // The others could not tell which hand it was.
    if (hand == 0 || !netView)
        return Log::Warning("{} of {} is not mirrored: no network view", call, GetObject().Path());
    Mirror::Send(netView, call, hand);
}

void InteractableEventSync::Receive(Event<Ref<Interactor>>& event, std::string_view call, int viewId) {
    if (const Ref<Interactor> hand = Mirror::Find<Interactor>(viewId, call)) event(hand);
}

}  // namespace tavik
