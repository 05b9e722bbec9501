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
    if (InSharedRoom()) {
        co_await Say(sim->sounds->Teleport_Inside);
        MultiplayerTeleporter(sim->BB_TrainerPos1, sim->SpawnPointsForReactor1);
    }
    co_await Wait(2500);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO1);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO2);
    CompleteInternalStep();
}

Routine QK_Step0::InternalStepTwo() {
    sim->PersistentMenu->OpenSafetyChecklist();
    sim->PersistentMenu->SetSafetyChecklistText(kTraySafetyChecklist);
    co_await Wait(2000);
    CompleteInternalStep();
}

Routine QK_Step0::InternalStepThree() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO3);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
