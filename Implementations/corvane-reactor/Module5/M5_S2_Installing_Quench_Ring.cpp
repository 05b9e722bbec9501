// The bolted ring carried to its place on the wall brackets, and held there with two U-bolts.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

void M5_S2_Installing_Quench_Ring::OnEnter() {
    StartSubSteps();
    // From here the ring is handled as one piece: the segments' colliders go off and the ring's
    // own goes on, so the hand meets the ring and not a quarter of it.
    for (const auto& segment : {sim->quenchRing1, sim->quenchRing2, sim->quenchRing3, sim->quenchRing4})
        SetBoxColliders(segment->GetObject(), false);
    if (const Ref<BoxCollider> collider = sim->parentRingColliderObject->Get<BoxCollider>())
        collider->SetEnabled(true);
}

Routine M5_S2_Installing_Quench_Ring::PlaceRing() {
    const Ref<InteractableEventSync> ring = sim->parentRing;
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO9);
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO10);
    // The quarters, flanges, bolts and nuts give way to the ring they make.
    for (const auto& zone : {sim->quenchRing1SnapZone, sim->quenchRing2SnapZone, sim->quenchRing3SnapZone,
                             sim->quenchRing4SnapZone})
        zone->Hide();
    // Nothing is awaited between showing the ring and hiding its pieces, so the exchange happens
    // in one go, with no moment in which the ring is missing.
    ring->Show();
    Pulse(GlowOf(ring), true);
    for (const auto& segment : {sim->quenchRing1, sim->quenchRing2, sim->quenchRing3, sim->quenchRing4})
        segment->Hide();
    sim->flanges->Hide();
    sim->Bolts_Parent->Hide();
    sim->Nuts_Parent->Hide();
    sim->parentRingSnapZone->Show();
    ShowPulsing(sim->parentRingHighlighters);
    PlayAudio(sim->sounds->Blinking_SE);
    PulseEach(sim->M5quenchRingObjHighlighters);
    SetGrab(ring, true);
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO10);
    // The end callback is empty on purpose of order: OnParentRingSnapped completes the sub-step
    // itself, after the exchange for the fixed ring, and a second completion here would skip
    // ahead.
    PlaceAll(
        {ring}, {sim->parentRingSnapZone}, [this](int, Ref<Object> snapped) { OnParentRingSnapped(snapped); },
        [] {}, sim->grabbed_sfx);
}

// Glow, grip and both colliders are dealt with while the carried ring is still shown. Completing
// comes last, so the U-bolts' routine finds the fixed ring already in place.
void M5_S2_Installing_Quench_Ring::OnParentRingSnapped(Ref<Object> snapped) {
    const Ref<InteractableEventSync> ring = sim->parentRing;
    GlowOf(ring)->StopPulse();
    Release(ring);
    SetCollider(snapped, false);
    SetCollider(sim->parentRingSnapZone->GetObject(), false);
    StopReminder();
    PlayAudio(sim->sounds->PlaceMent_SE);
    // The carried ring is put away for the fixed one in the same moment, so it never comes back to the hand.
    sim->parentRingSnapZone->Hide();
    sim->M5CombinedParentRing->Show();
    ring->Hide();
    CompleteInternalStep();
}

Routine M5_S2_Installing_Quench_Ring::PlaceUBolts() {
    const std::vector<Ref<InteractableEventSync>> ubolts{sim->ubolt1, sim->ubolt2};
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO11);
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO12);
    PlayAudio(sim->sounds->Introduction_SE);
    // Shown ungrabbable and growing for 1.5 s; the wait below has the same length, and grabbing is
    // turned on only after the instruction that follows.
    for (const Ref<InteractableEventSync>& ubolt : ubolts) {
        ubolt->Show();
        SetGrab(ubolt, false);
        ScaleTo(ubolt, Vec3{1}, 1.5s);
    }
    co_await Wait(1500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO13);
    PlayAudio(sim->sounds->Blinking_SE);
    for (const Ref<InteractableEventSync>& ubolt : ubolts) SetGrab(ubolt, true);
    sim->ubolt1SnapZone->Show();
    sim->ubolt2SnapZone->Show();
    ShowPulsing({sim->ubolt1Highlighter, sim->ubolt2Highlighter});
    PulseEach({sim->M5ubolt1ObjHighlighter, sim->M5ubolt2ObjHighlighter});
    RemindLater(sim->soundDataM5->Bathtub_Quench_VO13);
    // Completing is left to the last callback, since OnUboltSnapped runs for a single U-bolt and
    // would end the sub-step with the other one still to be placed.
    PlacePair(
        ubolts, {sim->ubolt1SnapZone, sim->ubolt2SnapZone},
        [this](int index, Ref<Object> snapped) { OnUboltSnapped(index, snapped); },
        [this] { CompleteInternalStep(); }, sim->grabbed_sfx);
}

// Index 0 stands for ubolt1 and anything else for ubolt2, so the step holds for exactly two
// U-bolts. Each choice below repeats that test and has to agree with the order of the lists given
// to PlacePair.
void M5_S2_Installing_Quench_Ring::OnUboltSnapped(int index, Ref<Object> snapped) {
    const Ref<InteractableEventSync> ubolt = index == 0 ? sim->ubolt1 : sim->ubolt2;
    StopReminder();
    Release(ubolt);
    PlacedPart(ubolt, index == 0 ? sim->ubolt1SnapZone : sim->ubolt2SnapZone, snapped);
    PlayAudio(sim->sounds->PlaceMent_SE);
    StopAndHide({index == 0 ? sim->ubolt1Highlighter : sim->ubolt2Highlighter});
    DisableFirstCollider(ubolt->GetObject());
    (index == 0 ? sim->M5ubolt1ObjHighlighter : sim->M5ubolt2ObjHighlighter)->StopPulse();
}

void M5_S2_Installing_Quench_Ring::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    // Only the end of the U-bolts' sub-step matters here. The ring's zone was already hidden in
    // OnParentRingSnapped, so index 0 needs nothing.
    if (args.CompletedStepIndex != 1) return;
    PutAway(sim->ubolt1SnapZone);
    PutAway(sim->ubolt2SnapZone);
    sim->uboltNuts->Show();
}

// The chime and the closing line come after the nuts have appeared, as those are shown when the
// sub-step before this one completes.
Routine M5_S2_Installing_Quench_Ring::FinishingUp() {
    co_await Wait(1500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO14);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
