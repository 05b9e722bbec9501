// Onto the tray, the manway insert's introduction, and the safety checklist.

#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

void M4_S0_Introduction::OnEnter() {
    StartSubSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    sim->SurfaceColliderOne->Show();
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->GetPose());
    sim->PersistentMenu->BackToSteps();
}

Routine M4_S0_Introduction::Introduction() {
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->GetPose());
    if (const Ref<ModuleEnvironmentManager> environment = ModuleEnvironmentManager::instance())
        environment->SetSurfaceCollider(3, 0);
    if (InSharedRoom()) {
        co_await Say(sim->sounds->Teleport_Inside);
        MultiplayerTeleporter(sim->OnTopOfBathTubTrainer, sim->OnTopOfBathTubTraineePoints);
    }
    // Reached in both cases, so one who trains alone also waits 2.5 s before the first line,
    // though no teleport comes before it.
    co_await Wait(2500);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO1);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Wait(1000);
    // The menu is opened on the checklist before its text is set, with no wait between the two.
    sim->PersistentMenu->OpenSafetyChecklist();
    sim->PersistentMenu->SetSafetyChecklistText(kSafetyChecklist);
    // The checklist stays up 2 s before the sub-step completes; the OnEnter of M4_S1 then turns
    // the menu back to the steps.
    co_await Wait(2000);
    CompleteInternalStep();
}

}  // namespace tavik
