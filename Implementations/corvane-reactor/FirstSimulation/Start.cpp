// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight in.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void Start::InternalStepOne() {
    sim->SafetyGuidelineMenu->Show();
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionOne->GetPose());
    if (!InSharedRoom()) {
        Teleporter(sim->BB_TraineePos1, true);
        CompleteInternalStep();
    } else if (LocalRole() == e_UserRole::trainee) {
        ShowStartControl(sim->StartButtonForTrainer, false);
        MultiplayerTeleporter(sim->TrainerLobbySpawnTansform, sim->SpawnPointsForLobby, true);
        sim->PersistentMenu->UpdateWaitingScreenForTrainee();
    } else {
        ShowStartControl(sim->StartButtonForTrainer, true);
        Teleporter(sim->TrainerLobbySpawnTansform, true);
    }
    sim->playerRig->SetPseudoBody(true);
    sim->playerRig->SetAxisMovement(true);
    // Alone the step is over already, and there is no start to wait for.
    if (CurrentSubStep() == 0) Once(sim->StartButtonForTrainer->OnButtonDown, &Start::OnStartPressed);
}

void Start::OnStartPressed() {
    CompleteInternalStep();
}

void Start::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    PutAwayStartControl();
    if (sim->PersistentMenu->safetyGuidelinesIcon) sim->PersistentMenu->safetyGuidelinesIcon->Show();
    if (sim->PersistentMenu->modulesIcon) sim->PersistentMenu->modulesIcon->Show();
}

Routine Start::PutAwayStartControl() {
    // The press that ends the step is still on its way to the others, and a hidden control sends nothing.
    co_await NextFrame();
    ShowStartControl(sim->StartButtonForTrainer, false);
}

}  // namespace tavik
