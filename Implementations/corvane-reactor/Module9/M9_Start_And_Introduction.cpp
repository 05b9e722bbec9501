// The lobby, the start, and the introduction on the tray below the quench tray. Nothing in the start
// waits: the trainer's press is heard from the moment the step begins.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

StartPlaces M9_Start::Places() {
    return {.menu = sim->MenuPositionLobbySpawnTansform,
            .alone = sim->OnTopOfZWTrayTrainer,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->LobbySpawnPosForTrainee,
            .settleMs = 0};
}

M9_S0_Introduction::Script M9_S0_Introduction::Lines() {
    const Asset<Module9_Sound>& lines = sim->soundDataM9;
    return {.menu = sim->MenuPositionOne,
            .trainer = sim->OnTopOfZWTrayTrainer,
            .trainees = sim->InsideReactorLocForTrainee,
            .opening = {{lines->Standard_Quench_Tray_VO1, 1000}, {lines->Standard_Quench_Tray_VO2}},
            .checklist = kTraySafetyChecklist,
            .checklistMs = 6000,
            .chime = true,
            .closing = lines->Standard_Quench_Tray_VO3,
            .closingAfterMs = 1000};
}

}  // namespace tavik
