// The lobby, the start, and the introduction beside the ring's place. The trainer's start shows, and is
// taken, once everyone has stood 5 s in the lobby; a start that came from the room before that counts.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

StartPlaces Start_Module_10::Places() {
    return {.menu = sim->MenuPositionOne,
            .alone = sim->BB_TrainerPos2,
            .trainer = sim->BB_TrainerPos1,
            .trainees = sim->LobbySpawnPosForTrainee,
            .settleMs = 5000};
}

M10_S0_Introduction::Script M10_S0_Introduction::Lines() {
    return {.menu = sim->MenuPositionTwo,
            .trainer = sim->BB_TrainerPos2,
            .trainees = sim->ReactorSpawnPosForTrainee,
            .opening = {{sim->soundDataM10->Standard_Quench_Ring_VO1, 1000},
                        {sim->soundDataM10->Standard_Quench_Ring_VO2}},
            .checklist = kTraySafetyChecklistWide,
            .checklistMs = 6000,
            .chime = true,
            .closing = sim->soundDataM10->Standard_Quench_Ring_VO3,
            .closingAfterMs = 1000,
            .closingBeforeMs = 1000,
            .prepare = [this] { sim->dirtMaterial->SetFloat("_Transtion1", 0); }};
}

}  // namespace tavik
