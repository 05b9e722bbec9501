// The two main beams by hand; the closing plates and the tape gasket build themselves up.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void QK_Step1::OnEnter() {
    Log::Info("SnapCount:-{}", snapCount);
    snapCount = 0;
    sim->PersistentMenu->BackToSteps();
    sim->UngrabFromBothHands();
    MainBeamSnapped1 = MainBeamSnapped2 = false;
    StartSubSteps();
}

Routine QK_Step1::InternalStepOne() {
    const auto& beams = sim->Interactable_MainBeams;
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO4, 1000);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    for (const Ref<InteractableEventSync>& beam : beams) Grow(beam->GetObject());
    SetGrab(beams.at(0), false);
    SetGrab(beams.at(1), false);
    co_await Wait(3000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO5);
    for (const Ref<SnapZoneSync>& zone : sim->SnapZone_MainBeams) zone->Show();
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(sim->OH_MainBeam1, true);
    Pulse(sim->OH_MainBeam2, true);
    SetGrab(beams.at(0), true);
    SetGrab(beams.at(1), true);
    Log::Info("SnapCount:-{}", snapCount);
    snapCount = 0;
    PlacePair(
        beams, sim->SnapZone_MainBeams,
        [this](int index, Ref<Object> beam) { OnMainBeamSnapped(index, beam); }, [] {});
}

void QK_Step1::OnMainBeamSnapped(int index, Ref<Object> beam) {
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    SetColliders(beam, false);
    SetColliders(sim->SnapZone_MainBeams.at(index)->GetObject(), false);
    (index == 0 ? sim->OH_MainBeam1 : sim->OH_MainBeam2)->StopPulse();
    SetGrab(sim->Interactable_MainBeams.at(index), false);
    bool& mine = index == 0 ? MainBeamSnapped1 : MainBeamSnapped2;
    const bool other = index == 0 ? MainBeamSnapped2 : MainBeamSnapped1;
    mine = true;
    if (!other) return;
    DisableColliders(sim->Interactable_MainBeams, sim->SnapZone_MainBeams);
    CompleteInternalStep();
}

Routine QK_Step1::InternalStepTwo() {
    co_await Wait(2000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO6);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    sim->bs->CallCoroutine(sim->SM_VQ_ClosingGates, 1);
    co_await Wait(500);
    Pulse(sim->OH_ClosingPlates, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    sim->OH_ClosingPlates->StopPulse();
    sim->bs->CallCoroutine(sim->SM_VQ_ClosingGates, 0);
    // Only the end of the plates' seating counts: their growing ended before.
    OnceFromNow(sim->bs->blendAnim, &QK_Step1::CheckAnimDoneForClosingPlates);
}

void QK_Step1::CheckAnimDoneForClosingPlates() {
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

Routine QK_Step1::InternalStepThree() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO7);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    sim->bs->CallCoroutine(sim->SM_VQ_TapeGasket, 1);
    co_await Wait(500);
    Pulse(sim->OH_TapeGasket, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    sim->OH_TapeGasket->StopPulse();
    sim->bs->CallCoroutine(sim->SM_VQ_TapeGasket, 0);
    OnceFromNow(sim->bs->blendAnim, &QK_Step1::AnimDoneTapeGasket);
}

Routine QK_Step1::AnimDoneTapeGasket() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO8);
    CompleteInternalStep();
}

}  // namespace tavik
