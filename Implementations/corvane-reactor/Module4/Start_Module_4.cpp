// Everyone to their place in the lobby, and the trainer's start; onto the tray, and the introduction.

#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"
#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

StartPlaces Start_Module_4::Places() {
    return {.menu = sim->MenuPositionTop,
            .alone = sim->OnTopOfBathTubTrainee,
            .trainer = sim->BB_TrainerPos1,
            .trainees = sim->TraineeSpawnPointsForLobby};
}

M4_S0_Introduction::Script M4_S0_Introduction::Lines() {
    return {.menu = sim->MenuPositionOne,
            .trainer = sim->OnTopOfBathTubTrainer,
            .trainees = sim->OnTopOfBathTubTraineePoints,
            .opening = {{sim->sounddataM4->Bathtub_Manway_Insert_VO1},
                        {.clip = sim->sounds->BB_Chime, .afterMs = 1000, .effect = true}},
            .checklist = kTraySafetyChecklist,
            .checklistMs = 2000,
            .chime = false,
            // The manway's dirt is fresh, and the tray's top is what one stands on.
            .prepare = [sim = sim] {
                sim->dirtMaterial->SetFloat("_Transtion1", 0);
                if (const Ref<ModuleEnvironmentManager> environment = ModuleEnvironmentManager::instance())
                    environment->SetSurfaceCollider(3, 0);
                sim->SurfaceColliderOne->Show();
            }};
}

}  // namespace tavik
