// The lobby, the start, and the introduction on the tray.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

// Fills in the StartPlaces that ModuleStart asks for, with separate places for a lone trainee and
// for the trainer, and a list for a group's trainees.
StartPlaces Start_Module_3::Places() {
    return {.menu = sim->MenuPositionOne,
            .alone = sim->SoloTraineePos1,
            .trainer = sim->TrainerPos1,
            .trainees = sim->TraineeSpawnPointsForLobby,
            .settleMs = 5000};
}

M3_S0_Introduction::Script M3_S0_Introduction::Lines() {
    // Designated initializers must keep the order in which Script declares its fields, and a field
    // left out takes its default.
    return {.menu = sim->MenuPositionTwo,
            .trainer = sim->TrainerPos2,
            .trainees = sim->TraineeSpawnPointsForReactor,
            .opening = {{sim->soundDataM3->Bathtub_ZW_Tray_VO1}},
            .checklist = kTraySafetyChecklist,
            .checklistMs = 3000,
            .chime = true};
}

}  // namespace tavik
