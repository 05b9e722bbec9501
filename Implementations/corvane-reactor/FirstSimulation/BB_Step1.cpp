// The vessel's bottom is wiped clean before the basket goes in.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void BB_Step1::OnEnter() {
    sim->PersistentMenu->BackToSteps();
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine BB_Step1::InternalStepOne() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_2);
    co_await Say(sim->sounds->BB_3);
    CompleteInternalStep();
}

Routine BB_Step1::InternalStepTwo() {
    sim->cloth->Show();
    sim->BB_Cloth->Show();
    sim->ClothObj->Show();
    PlaySFXAudio(sim->sounds->Introduction_SE);
    sim->bs->CallCoroutine(sim->BB_Cloth, 0);
    co_await Wait(1000);
    Pulse(sim->Cloth);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(1000);
    // Two handlers share this event. ClothGrabbed sets up the wipe and is wanted once;
    // OnGrabbedCloth plays the pop at every grab, until CleaningCompletion removes it.
    Once(sim->cloth->Grabbed, &BB_Step1::ClothGrabbed);
    sim->cloth->Grabbed.Add(this, &BB_Step1::OnGrabbedCloth);
    Once(sim->cloth->Ungrabbed, &BB_Step1::ungrabCloth);
    sim->DirtPreview->Show();
    Pulse(sim->DirtPreview);
    sim->ClothInteractionUIFill->Show();
    // The same panel serves the wipe in BB_Step4, which gives it another pose, so each step sets
    // its own.
    sim->ClothInteractionUIFill->SetPose({{0.361f, 2.945f, 0.233f}, Euler(45.21f, 52.027f, 5)});
}

void BB_Step1::ClothGrabbed() {
    PlaySFXAudio(sim->sounds->BB_Chime);
    sim->SnapZoneforFeller->Hide();
    sim->ReactorMat = sim->Reactor->OwnMaterial();
    // The cleaner is shown only when the cloth is first taken. It gets the vessel's material
    // before its two events are waited for: the first puts the dirt preview away, the second ends
    // the step.
    sim->cleaninganim->Show();
    sim->cleaninganim->reactormaterial = sim->ReactorMat;
    Once(sim->cleaninganim->started, &BB_Step1::OnCleaningStarted);
    Once(sim->cleaninganim->cleaning, &BB_Step1::CleaningCompletion);
}

void BB_Step1::OnGrabbedCloth() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step1::ungrabCloth() {
    Falls(sim->cloth);
}

void BB_Step1::OnCleaningStarted() {
    sim->DirtPreview->StopPulse();
    sim->DirtPreview->Hide();
}

Routine BB_Step1::CleaningCompletion() {
    Log::Info("Cleaned");
    sim->cleaninganim->Hide();
    co_await PutAwayTheCloth(sim->cloth, sim->ClothInteractionUIFill, sim->ClothObj);
    // The cloth is used again in BB_Step4, which adds a pop of its own; with this handler left on,
    // one grab could sound twice.
    sim->cloth->Grabbed.Remove(this, &BB_Step1::OnGrabbedCloth);
    PlayAudio(sim->sounds->DisappearSFX);
    CompleteInternalStep();
}

}  // namespace tavik
