// The lobby, the start, and the introduction under the tray. Nothing in the start waits: the trainer's
// press is heard from the moment the step begins.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

StartPlaces Start_Module_8::Places() {
    return {.menu = sim->MenuPositionOne,
            .alone = sim->BB_TrainerPos1,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->LobbySpawnPosForTrainee,
            .settleMs = 0};
}

M8_S0_Introduction::Script M8_S0_Introduction::Lines() {
    return {.menu = sim->MenuPositionTwo,
            .trainer = sim->BB_TrainerPos1,
            .trainees = sim->InsideReactorPosforTrainee,
            .opening = {{sim->soundDataM8->Standard_ZW_Tray_VO1, 1000}, {sim->sounds->SaftyUIVO}},
            .checklist = kTraySafetyChecklistWide,
            .checklistMs = 6000,
            .chime = true,
            .closing = sim->soundDataM8->Standard_ZW_Tray_VO3,
            .closingAfterMs = 1000,
            .prepare = [this] { sim->dirtMaterial->SetFloat("_Transtion1", 0); }};
}

}  // namespace tavik
