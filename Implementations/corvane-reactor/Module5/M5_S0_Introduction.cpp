// Into the vessel, the quench module's introduction, and its safety checklist.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

// The dirt value is written to the material asset, so whatever was left there before is
// overwritten ahead of the module's work.
void M5_S0_Introduction::OnEnter() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPosition->GetPose());
    sim->PersistentMenu->BackToSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    StartSubSteps();
}

// Only a shared room is teleported from here; the pause of 2500 and all that follows run in both
// cases. The checklist is opened before its text is set and stays open until the sub-step
// completes.
Routine M5_S0_Introduction::SafetyChecklist() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPosition->GetPose());
    if (InSharedRoom()) {
        co_await Say(sim->sounds->Teleport_Inside);
        MultiplayerTeleporter(sim->TrainerPositionOne, sim->TraineeSpawnPointsForReactor1);
    }
    co_await Wait(2500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO1);
    co_await Wait(1000);
    co_await Say(sim->sounds->SaftyUIVO);
    sim->PersistentMenu->OpenSafetyChecklist();
    sim->PersistentMenu->SetSafetyChecklistText(kQuenchChecklist);
    co_await Wait(3000);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    CompleteInternalStep();
}

// Sub-step 0 left the checklist open on the menu; this turns the menu back to the steps.
void M5_S0_Introduction::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 0) sim->PersistentMenu->BackToSteps();
}

Routine M5_S0_Introduction::FinishingUp() {
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO3);
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
