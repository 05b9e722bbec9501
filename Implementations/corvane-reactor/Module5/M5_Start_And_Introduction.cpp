// The lobby, the start, and the introduction on the boards over the tray. Nothing in the start waits: the
// trainer's press is heard from the moment the step begins.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

StartPlaces M5_Start::Places() {
    return {.menu = sim->MenuPositionLobbySpawnTansform,
            .alone = sim->TraineePositionOne,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->TraineeSpawnPointsForLobby,
            .settleMs = 0};
}

M5_S0_Introduction::Script M5_S0_Introduction::Lines() {
    return {.menu = sim->MenuPosition,
            .trainer = sim->TrainerPositionOne,
            .trainees = sim->TraineeSpawnPointsForReactor1,
            .opening = {{sim->soundDataM5->Bathtub_Quench_VO1, 1000}, {sim->sounds->SaftyUIVO}},
            .checklist = kQuenchChecklist,
            .checklistMs = 3000,
            .chime = true,
            .afterChimeMs = 1000,
            .closing = sim->soundDataM5->Bathtub_Quench_VO3,
            .closingAfterMs = 1000,
            .prepare = [this] { sim->dirtMaterial->SetFloat("_Transtion1", 0); }};
}

}  // namespace tavik
