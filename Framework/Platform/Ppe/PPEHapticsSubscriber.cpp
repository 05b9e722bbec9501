/*
 * Subscribes once, at start, to the interactables found below, so items added later give no pulse.
 */
#include "Framework/Platform/Ppe/PPEHapticsSubscriber.h"

namespace tavik {

void PPEHapticsSubscriber::OnStart() {
    for (const Ref<Interactable>& item : GetObject().GetAllInChildren<Interactable>()) {
        item->Touched.Add(this, [this](const Ref<Interactor>& hand) {
            if (haptics) haptics->PlayOn(hand);
        });
    }
}

}  // namespace tavik
