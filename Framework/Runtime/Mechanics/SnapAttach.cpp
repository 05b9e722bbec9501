/*
 * Remembers the hand that last grabbed the interactable and, each frame while it is held, compares
 * that hand's distance from its attach point with grabDistance; beyond it, the hand is made to let
 * go.
 */
#include "Framework/Runtime/Mechanics/SnapAttach.h"

namespace tavik {

void SnapAttach::OnCreate() {
    if (!interactable) interactable = GetObject().GetInChildren<Interactable>(Search::All);
    if (interactable) interactable->Grabbed.Add(this, &SnapAttach::Grabbed);
}

void SnapAttach::Grabbed(const Ref<tavik::Interactor>& interactor) {
    Interactor = interactor;
    // An empty interactor leaves both references empty, and OnFrame then does nothing.
    handController = interactor ? interactor->GetObject().GetInParents<tavik::Interactor>() : interactor;
}

void SnapAttach::OnFrame() {
    if (!interactable || !interactable->IsGrabbed() || !Interactor || !handController) return;
    const Ref<Object> attach = AttachFor(handController->hand);
    if (!attach) return;
    if (glm::distance(attach->Position(), Interactor->GetObject().Position()) > grabDistance)
        Interactor->Ungrab();
}

}  // namespace tavik
