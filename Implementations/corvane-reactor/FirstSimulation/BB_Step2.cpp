// The basket's two halves, the whole basket with its locating cross, and its bolts and nuts.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void BB_Step2::OnEnter() {
    // Starts the count afresh each time the step is entered, since HalfPlaced ends the first
    // sub-step by it.
    snapCount = 0;
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine BB_Step2::InternalStepOne() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_5);
    co_await Say(sim->sounds->BB_6);
    sim->Interactable_BB_Left->Show();
    sim->Interactable_BB_Right->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    co_await Wait(1000);
    sim->SnapZone_BB_Left->Show();
    sim->SnapZone_BB_Right->Show();
    sim->OH_BB_Left->Init();
    sim->OH_BB_Right->Init();
    Pulse(sim->OH_BB_Right);
    Pulse(sim->OH_BB_Left);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(1000);
    sim->Interactable_BB_Left->Grabbed.Add(this, &BB_Step2::OnLeftPartGrabbed);
    sim->Interactable_BB_Right->Grabbed.Add(this, &BB_Step2::OnRightPartGrabbed);
    // The halves may be placed in either order. The routine ends after these lines, but the
    // sub-step goes on until HalfPlaced has counted both.
    Once(sim->SnapZone_BB_Left->Snapped, &BB_Step2::OnLeftSnapped);
    Once(sim->SnapZone_BB_Right->Snapped, &BB_Step2::OnRightSnapped);
}

void BB_Step2::OnLeftPartGrabbed() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step2::OnRightPartGrabbed() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step2::OnFullBBGrabbed() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step2::OnLeftSnapped(Ref<Object> piece) {
    // A placed half is done with, so its pop goes; the other half keeps its own until it is placed
    // too.
    sim->Interactable_BB_Left->Grabbed.Remove(this, &BB_Step2::OnLeftPartGrabbed);
    HalfPlaced(sim->SnapZone_BB_Left, sim->OH_BB_Left, piece);
}

void BB_Step2::OnRightSnapped(Ref<Object> piece) {
    sim->Interactable_BB_Right->Grabbed.Remove(this, &BB_Step2::OnRightPartGrabbed);
    HalfPlaced(sim->SnapZone_BB_Right, sim->OH_BB_Right, piece);
}

// What both halves have in common once placed: the zone's first collider, the half's grab and the
// half's colliders are switched off, so that it stays where it was put while the other is still
// being handled.
void BB_Step2::HalfPlaced(const Ref<SnapZoneSync>& zone, const Ref<ObjectHighlighter>& glow,
                          Ref<Object> piece) {
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    DisableFirstCollider(zone);
    glow->StopPulse();
    // The zone hands over a plain object. If it carries no InteractableEventSync there is no grab
    // to switch off, but its colliders are still disabled below.
    if (const Ref<InteractableEventSync> half = piece->Get<InteractableEventSync>()) SetGrab(half, false);
    SetColliders(piece, false);
    ++snapCount;
    Log::Info("{}", snapCount);
    // With the left half placed first, the count becomes 1 and nothing more happens; the right
    // half makes it 2 and the sub-step completes.
    if (snapCount >= 2) CompleteInternalStep();
}

Routine BB_Step2::InternalStepTwo() {
    co_await Wait(1000);
    Log::Info("{}", snapCount);
    co_await Say(sim->sounds->BB_7);
    // The two halves and their zones give way to the single whole basket, which is the piece
    // handled from here on.
    sim->Interactable_BB_Left->Hide();
    sim->Interactable_BB_Right->Hide();
    PlayAudio(sim->sounds->DisappearSFX);
    sim->SnapZone_BB_Right->Hide();
    sim->SnapZone_BB_Left->Hide();
    const Ref<InteractableEventSync> basket = sim->Interactable_BB_Full;
    basket->Show();
    // The basket moves by itself next, so it must not be taken on the way; InternalStepThree gives
    // the grab and the colliders back.
    SetGrab(basket, false);
    SetColliders(basket, false);
    // The move is not awaited, so the wait below has to match its length: 3s here, 3000 ms there.
    // From (0, 1, 0) the basket would end at (0, 1.35, 1). Change one time and the other must
    // follow, or the cross appears before the basket has arrived.
    MoveTo(basket, basket->GetObject().Position() + Vec3{0, 0.35f, 1}, 3s);
    co_await Wait(3000);
    sim->GO_LocatingCross->Show();
    const Ref<ObjectHighlighter> cross = sim->GO_LocatingCross->Get<ObjectHighlighter>();
    Pulse(cross, true);
    sim->bs->CallCoroutine(sim->GO_LocatingCross->Get<MeshRenderer>(), 0);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    // The sub-step ends when bs raises blendAnim, not when this routine returns; OnSpawned then
    // stops the cross's glow.
    Once(sim->bs->blendAnim, &BB_Step2::OnSpawned);
}

void BB_Step2::OnSpawned() {
    sim->GO_LocatingCross->Get<ObjectHighlighter>()->StopPulse();
    CompleteInternalStep();
}

Routine BB_Step2::InternalStepThree() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_8);
    sim->SnapZone_BB_Full->Show();
    Pulse(sim->OH_BB_Full, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    // Undoes the lock from InternalStepTwo, only after the narration and once the zone is shown,
    // so that there is a place for the basket when it is taken.
    SetColliders(sim->Interactable_BB_Full, true);
    SetGrab(sim->Interactable_BB_Full, true);
    sim->Interactable_BB_Full->Grabbed.Add(this, &BB_Step2::OnFullBBGrabbed);
    Once(sim->SnapZone_BB_Full->Snapped, &BB_Step2::OnFullBBSnapped);
}

void BB_Step2::OnFullBBSnapped(Ref<Object> piece) {
    sim->Interactable_BB_Full->Grabbed.Remove(this, &BB_Step2::OnFullBBGrabbed);
    DisableFirstCollider(sim->SnapZone_BB_Full);
    // Only the colliders are switched off here; the grab follows at the start of InternalStepFour.
    SetColliders(piece, false);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->OH_BB_Full->StopPulse();
    CompleteInternalStep();
}

Routine BB_Step2::InternalStepFour() {
    const Ref<InteractableEventSync> basket = sim->Interactable_BB_Full;
    SetColliders(basket, false);
    SetGrab(basket, false);
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_9);
    co_await Wait(1000);
    sim->BB_BoltsObj->Show();
    sim->BB_Bolts_NutsGO->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    // The builds are started and not awaited, so the glow begins half a second later whether or
    // not they have finished.
    sim->bs->CallCoroutine(sim->BB_Bolts_Movement, 1);
    sim->bs->CallReverseCoroutine(sim->BB_Bolts_Nuts, 1);
    sim->bs->CallReverseCoroutine(sim->BB_Bolts_Nuts, 2);
    co_await Wait(500);
    PlayAudio(sim->sounds->Blinking_SE);
    const Ref<ObjectHighlighter> nuts = sim->BB_Bolts_NutsGO->Get<ObjectHighlighter>();
    const Ref<ObjectHighlighter> bolts = sim->BB_BoltsObj->Get<ObjectHighlighter>();
    Pulse(nuts);
    Pulse(bolts);
    // This wait is the length of the glow: both highlighters stop right after it, before the next
    // line is said.
    co_await Wait(2000);
    nuts->StopPulse();
    bolts->StopPulse();
    co_await Say(sim->sounds->BB_10);
    // From now on they go with the basket.
    for (const Ref<Object>& part : {sim->GO_LocatingCross, sim->BB_BoltsObj, sim->BB_Bolts_NutsGO})
        part->SetParent(basket->GetObject());
    // The colliders were already switched off at the start; the call is repeated now that three
    // more parts hang under the basket.
    SetColliders(basket, false);
    CompleteInternalStep();
}

}  // namespace tavik
