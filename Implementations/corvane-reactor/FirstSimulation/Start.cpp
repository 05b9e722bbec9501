// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight in.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

StartPlaces Start::Places() {
    return {.menu = sim->MenuPositionOne,
            .alone = sim->BB_TraineePos1,
            .trainer = sim->TrainerLobbySpawnTansform,
            .trainees = sim->SpawnPointsForLobby,
            .settleMs = 0};
}

}  // namespace tavik
