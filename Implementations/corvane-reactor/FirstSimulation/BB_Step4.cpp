// The last wipe of the basket, and the end of the bottom basket.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void BB_Step4::OnEnter() {
    sim->UngrabFromBothHands();
    StartSubSteps();
}

// Indices count from 0, so this is the end of InternalStepOne, the step's one piece of work; the
// completion screen therefore opens after the closing line.
void BB_Step4::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) sim->PersistentMenu->OpenCompletionScreen();
}

Routine BB_Step4::InternalStepOne() {
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_17);
    sim->cloth->Show();
    // The cloth can be seen but not taken until both the build and the line about it are over.
    SetGrab(sim->cloth, false);
    sim->BB_Cloth->Show();
    // Posed before it is shown, so that it appears at the basket at once and is not seen jumping
    // from where BB_Step1 left it.
    sim->ClothObj->SetPose({{0, 3.416f, 0}, Euler(0, 0, 0)});
    sim->ClothObj->Show();
    PlayAudio(sim->sounds->Introduction_SE);
    sim->bs->CallCoroutine(sim->BB_Cloth, 0);
    co_await Wait(1500);
    co_await Say(sim->sounds->BB_18);
    Pulse(sim->Cloth);
    PlayAudio(sim->sounds->Blinking_SE);
    SetGrab(sim->cloth, true);
    sim->ClothInteractionUIFill->SetPose({{0.446f, 3.278f, 0.025f}, Euler(45.21f, 83.938f, 5)});
    sim->ClothInteractionUIFill->Show();
    // The wipe of the basket has to start from an empty slider.
    sim->DirtSlider->SetValue(0);
    Once(sim->cloth->Grabbed, &BB_Step4::CleaningClothGrabbed);
    Once(sim->cloth->Ungrabbed, &BB_Step4::ungrabCloth);
    sim->cloth->Grabbed.Add(this, &BB_Step4::ClothGrabbedSFX);
}

void BB_Step4::CleaningClothGrabbed() {
    PlaySFXAudio(sim->sounds->BB_Chime);
    sim->Cloth->StopPulse();
    // The dirt has been in view since BB_Step3, but its collider is enabled only at the first
    // grab, as the wait for the end of the wipe is set up.
    sim->BBDirt->Get<Collider>()->SetEnabled(true);
    Once(sim->BBDirt->cleaningBB, &BB_Step4::CleaningForBottomBasket);
}

void BB_Step4::ClothGrabbedSFX() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void BB_Step4::ungrabCloth() {
    Falls(sim->cloth);
}

Routine BB_Step4::CleaningForBottomBasket() {
    // Switched off before the first wait, so that a cloth still moving over the basket does not go
    // on wiping.
    sim->BBDirt->active = false;
    sim->BBDirt->Get<Collider>()->SetEnabled(false);
    sim->BBDirt->bbDirtLeft->Hide();
    sim->BBDirt->bbDirtRight->Hide();
    sim->ClothInteractionUIFill->Hide();
    co_await Wait(1000);
    // The cloth is let go a second before its object is hidden, so that it does not vanish while
    // still held.
    Release(sim->cloth);
    co_await Wait(1000);
    sim->ClothObj->Hide();
    PlayAudio(sim->sounds->DisappearSFX);
    co_await Wait(1000);
    co_await Say(sim->sounds->BB_19);
    sim->cloth->Grabbed.Remove(this, &BB_Step4::ClothGrabbedSFX);
    CompleteInternalStep();
}

}  // namespace tavik
