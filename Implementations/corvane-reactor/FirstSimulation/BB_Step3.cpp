// The basket onto the nozzle, and the gap checked with the feeler gauge.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void BB_Step3::OnEnter() {
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine BB_Step3::InternalStepOne() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_11);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounds->BB_12);
    sim->GO_MeasuringTape->Show();
    sim->GO_Arrow->Show();
    PlaySFXAudio(sim->sounds->Blinking_SE);
    // The tape and the arrow stay in view for these five seconds, and are gone before the next
    // line is said.
    co_await Wait(5000);
    sim->GO_Arrow->Hide();
    sim->GO_MeasuringTape->Hide();
    PlayAudio(sim->sounds->DisappearSFX);
    co_await Wait(1000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounds->BB_13);
    Pulse(sim->OH_BB_Full, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    const Ref<InteractableEventSync> basket = sim->Interactable_BB_Full;
    // BB_Step2 left the basket locked, with colliders and grab off; without these two calls it
    // could not be taken to the nozzle.
    SetColliders(basket, true);
    SetGrab(basket, true);
    // Both handlers run at every grab until the basket is placed. Hiding the old zone again at a
    // second grab changes nothing, and OnBBAssemblySnapped removes the two together.
    basket->Grabbed.Add(this, &BB_Step3::OnBBAssemblyGrab);
    basket->Grabbed.Add(this, &BB_Step3::OnGrabbedAssembly);
    sim->BB_AssemblySnapZone->Show();
    sim->BBHighlighterParent->Show();
    for (const Ref<ObjectHighlighter>& glow : sim->OH_BB_FullAssembly_Nozzle) Pulse(glow);
    Once(sim->BB_AssemblySnapZone->Get<SnapZoneSync>()->Snapped, &BB_Step3::OnBBAssemblySnapped);
}

void BB_Step3::OnBBAssemblyGrab() {
    // The zone that took the basket in BB_Step2 is kept until the basket leaves it.
    sim->SnapZone_BB_Full->Hide();
}

void BB_Step3::OnGrabbedAssembly() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step3::OnBBAssemblySnapped() {
    const Ref<InteractableEventSync> basket = sim->Interactable_BB_Full;
    basket->Grabbed.Remove(this, &BB_Step3::OnBBAssemblyGrab);
    basket->Grabbed.Remove(this, &BB_Step3::OnGrabbedAssembly);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    sim->OH_BB_Full->StopPulse();
    // The dirt appears with the basket in place, ready for BB_Step4 to wipe. The parent and both
    // sides are shown, since that step hides the sides one by one.
    sim->BBDirt->Show();
    sim->BBDirt->bbDirtLeft->Show();
    sim->BBDirt->bbDirtRight->Show();
    // Locks the basket for good as far as this step goes: the gauge is worked with next, and the
    // basket must not be lifted off the nozzle meanwhile.
    SetGrab(basket, false);
    SetColliders(basket, false);
    DisableFirstCollider(sim->BB_AssemblySnapZone);
    for (const Ref<ObjectHighlighter>& glow : sim->OH_BB_FullAssembly_Nozzle) glow->StopPulse();
    sim->BBHighlighterParent->Hide();
    CompleteInternalStep();
}

Routine BB_Step3::InternalStepTwo() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_14, 500);
    sim->FeerlerGaugeGameObj->Show();
    sim->Gauge->Show();
    sim->OH_BB_FeelerGuage->Init();
    // The gauge is in view but cannot be taken until its line has been said; the grab is given
    // back just before the waits begin.
    SetGrab(sim->Gauge, false);
    sim->bs->CallCoroutine(sim->BB_FeelerGauge, 0);
    // Awaited, unlike the effects played with PlaySFXAudio, so the sound comes before the line and
    // not under it.
    co_await Say(sim->sounds->Introduction_SE);
    co_await Say(sim->sounds->BB_15);
    Pulse(sim->OH_BB_FeelerGuage);
    PlayAudio(sim->sounds->Blinking_SE);
    SetGrab(sim->Gauge, true);
    // The first grab shows the gauge's zone, so the place to put it appears only once the gauge is
    // in hand. The pop is a separate handler because it repeats at each grab.
    Once(sim->Gauge->Grabbed, &BB_Step3::FeelerGaugeGrabbed);
    sim->Gauge->Grabbed.Add(this, &BB_Step3::GaugeGrabbedSFX);
    Once(sim->BB_Feeler->Snapped, &BB_Step3::OnFellerSnapped);
}

void BB_Step3::FeelerGaugeGrabbed() {
    sim->FeelerGaugeAnim->PlayDefault();
    sim->BB_Feeler->Show();
    PlaySFXAudio(sim->sounds->BB_Chime);
}

void BB_Step3::GaugeGrabbedSFX() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

// Locks the gauge and stops its glow before the first wait, so that it cannot be pulled out again
// while the closing line is said. The sub-step completes only after the zone has been put away.
Routine BB_Step3::OnFellerSnapped() {
    sim->Gauge->Grabbed.Remove(this, &BB_Step3::GaugeGrabbedSFX);
    SetGrab(sim->Gauge, false);
    sim->OH_BB_FeelerGuage->StopPulse();
    SetColliders(sim->Gauge, false);
    co_await Say(sim->sounds->PlaceMent_SE);
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_16);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    sim->Gauge->Show();
    sim->BB_Feeler->Hide();
    CompleteInternalStep();
}

}  // namespace tavik
