// The lobby, the start, and the introduction on the deck below the grid.

#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

StartPlaces M6_Start::Places() {
    return {.menu = sim->MenuPositionLobbySpawnTansform,
            .alone = sim->TraineePositionOne,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->TraineePositionsLobby,
            .beforeMs = 0,
            .settleMs = 0};
}

void M6_S0_Introduction::OnEnter() {
    StartSubSteps();
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
}

Routine M6_S0_Introduction::SafetyChecklist() {
    co_await Wait(500);
    co_await TakeInside({.trainer = sim->TrainerPositionOne, .trainees = sim->TraineePositionsReactor});
    // The menu comes over from the lobby only once everyone stands inside and the screen has cleared.
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPosition->GetPose());
    sim->PersistentMenu->Show();
    sim->PersistentMenu->BackToSteps();
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO1, 1000);
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO2);
    // The checklist's text is the scene's own.
    co_await ShowChecklist("", 6000);
    sim->PersistentMenu->BackToSteps();
    Play(ChimeSound());
    CompleteInternalStep();
}

Routine M6_S0_Introduction::Outro() {
    co_await Say(sim->soundDataM6->Bathtub_CSG_VO3);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
