// The lobby, the start, and the introduction on the deck under the top nozzle. One who trains alone and
// the trainer stand at the same place there.

#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

StartPlaces M14_Start::Places() {
    return {.menu = sim->MenuPositionLobbySpawnTansform,
            .alone = sim->TraineePositionOne,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->lobby_spawn_pos,
            .settleMs = 0};
}

void M14_S0_Introduction::OnEnter() {
    sim->dirtMaterial->SetFloat("_Transtion1", 0);
    Module14Step::OnEnter();
}

Routine M14_S0_Introduction::Introduction() {
    const Module14_Sound& say = *sim->soundDataM14;
    sim->PersistentMenu->Show();
    co_await TakeInside({.trainer = sim->TraineePositionOne,
                         .trainees = sim->start_spawn_pos,
                         .line = sim->sounds->Teleport_Nearby,
                         .msPerSecond = 1200,
                         .settleMs = 2500});
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPosition->GetPose());
    sim->PersistentMenu->BackToSteps();
    co_await Say(say.Top_Inlet_Device_VO1, 1000);
    co_await Say(say.Top_Inlet_Device_VO2, 500);
    Play(ChimeSound());
    CompleteInternalStep();
}

}  // namespace tavik
