// The lobby, the start, and the introduction on the deck under the grid.

#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

StartPlaces Start_Module_11::Places() {
    return {.menu = sim->MenuPositionTop,
            .alone = sim->on_top_standard_quench_assembly_trainee,
            .trainer = sim->BB_TrainerPos1,
            .trainees = sim->TraineeSpawnPointsForLobby,
            .settleMs = 0};
}

void M11_S0_Introduction::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->GetPose());
    sim->PersistentMenu->BackToSteps();
}

Routine M11_S0_Introduction::spawn_trainee() {
    co_await TakeInside({.trainer = sim->on_top_standard_quench_assembly_trainer,
                         .trainees = sim->TraineeSpawnPointsForReactor,
                         .settleMs = 2500});
    sim->PersistentMenu->Show();
    sim->PersistentMenu->BackToSteps();
    co_await Say(sim->soundDataM11->Standard_CSG_VO1, 1000);
    CompleteInternalStep();
}

Routine M11_S0_Introduction::instructions_checklist() {
    co_await Say(sim->soundDataM11->Standard_CSG_VO2, 1000);
    // The checklist panel shows the text that the scene gave it.
    co_await ShowChecklist("", 6000);
    // The module's chime, played as the sub-step completes, takes the shared one's place at once.
    PlaySFXAudio(sim->sounds->BB_Chime);
    sim->PersistentMenu->BackToSteps();
    CompleteInternalStep();
}

Routine M11_S0_Introduction::outro() {
    co_await Say(sim->soundDataM11->Standard_CSG_VO3);
    CompleteInternalStep();
}

void M11_S0_Introduction::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    ChimeAt(args, {1, 2});
}

}  // namespace tavik
