/*
 * Looks up the item through the rigidbody of whatever collider enters the zone and calls its
 * Dropped, unless a hand holds it or its body is kinematic; an item without an interactable skips
 * those two checks.
 */
#include "Framework/Runtime/Mechanics/OutOfReachTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {

void OutOfReachTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (!body) return;
    const Ref<BaseInteractable> item = body->GetObject().Get<BaseInteractable>();
    if (!item) return;
    const Ref<Interactable> interactable = item->interactableObj;
    if (interactable && interactable->IsGrabbed()) return;
    if (interactable && interactable->Body() && interactable->Body()->isKinematic) return;
    item->Dropped();
}

}  // namespace tavik
