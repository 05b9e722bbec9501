// Into the vessel to the tray's deck, the tray's introduction, and the safety checklist.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void QK_Step0::OnEnter() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->GetPose());
    sim->PersistentMenu->BackToSteps();
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine QK_Step0::InternalStepOne() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->GetPose());
    co_await TakeInside({.trainer = sim->BB_TrainerPos1, .trainees = sim->SpawnPointsForReactor1});
    co_await SayLines({{sim->sounds->Bathtub_VQ_Tray_VO1}, {sim->sounds->Bathtub_VQ_Tray_VO2}});
    CompleteInternalStep();
}

Routine QK_Step0::InternalStepTwo() {
    co_await ShowChecklist(kTraySafetyChecklist, 2000);
    CompleteInternalStep();
}

Routine QK_Step0::InternalStepThree() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO3);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
