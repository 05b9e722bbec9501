/*
 * Plays a row of pulses on a hand as a routine, started by a touch or by `Play` for the hands
 * touching now. Without an interactable, `Play` does nothing.
 */
#include "Engine/Interaction/Haptics.h"

namespace tavik {

void Haptics::OnStart() {
    interactable_ = GetObject().GetInParents<Interactable>();
    if (interactable_ && onTouch) interactable_->Touched.Add(this, &Haptics::PlayOn);
}

void Haptics::Play() {
    if (!interactable_) return;
    for (const Ref<Interactor>& hand : interactable_->TouchingInteractors()) PlayOn(hand);
}

void Haptics::PlayOn(Ref<Interactor> hand) {
    if (hand && IsLive()) Pulses(hand);
}

Routine Haptics::Pulses(Ref<Interactor> hand) {
    for (int i = 0; i < count && hand; ++i) {
        if (i > 0) co_await Wait(interval);
        // Tested again, because the hand may have gone during the wait. The interval runs from one
        // pulse's start to the next, not from its end.
        if (hand) hand->Pulse(amplitude, duration, frequency);
    }
}

}  // namespace tavik
