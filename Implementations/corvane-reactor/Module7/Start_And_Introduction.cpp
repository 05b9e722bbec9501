// The lobby, the start, and the introduction on the boards over the tray's rim.

#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

StartPlaces Start_Module_7::Places() {
    return {.menu = sim->MenuPositionTop,
            .alone = sim->SoloTraineePos1,
            .trainer = sim->SpawnLocTrainer,
            .trainees = sim->LobbySpawnLocForTrainee,
            .beforeMs = 1000,
            .settleMs = 5000};
}

void M7_S0_Introduction::OnEnter() {
    StartSubSteps();
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->GetPose());
    sim->PersistentMenu->BackToSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    sim->SurfaceColliderTwo->Show();
    sim->SurfaceColliderOne->Hide();
}

Routine M7_S0_Introduction::SafetyChecklist() {
    co_await TakeInside({.trainer = sim->ScaffoldingRestCSGPanelTrainer,
                         .trainees = sim->InsideReactorLocForTrainee,
                         .leadMs = 500,
                         .settleMs = 2500});
    co_await SayLines({{sim->sounddataM7->Standard_VQ_Tray_VO1}, {sim->sounds->SaftyUIVO}});
    // The checklist panel shows the text that the scene gave it.
    co_await ShowChecklist("", 6000);
    sim->PersistentMenu->BackToSteps();
    Play(ChimeSound());
    // The line that ends the introduction is heard whole before the beams' first line begins.
    co_await Say(sim->sounddataM7->Standard_VQ_Tray_VO3);
    CompleteInternalStep();
}

}  // namespace tavik
