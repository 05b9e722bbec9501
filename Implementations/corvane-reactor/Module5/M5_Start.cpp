// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight to the
// work. Nothing here waits: the start press is heard from the moment the step begins.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

void M5_Start::InternalStepOne() {
    sim->playerRig->SetAxisMovement(false);
    sim->SafetyGuidelineMenu->Show();
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionLobbySpawnTansform->GetPose());
    if (!InSharedRoom()) {
        Log::Error("SOLO");
        Teleporter(sim->TraineePositionOne, true);
        CompleteInternalStep();
    } else if (LocalRole() == e_UserRole::trainee) {
        ShowStartControl(sim->StartButtonForTrainer, false);
        MultiplayerTeleporter(sim->TrainerLobbySpawnTansform, sim->TraineeSpawnPointsForLobby, true);
        sim->PersistentMenu->UpdateWaitingScreenForTrainee();
        Log::Error("Trainee");
    } else {
        ShowStartControl(sim->StartButtonForTrainer, true);
        Teleporter(sim->TrainerLobbySpawnTansform, true);
        Log::Error("Trainer");
    }
    sim->playerRig->SetPseudoBody(true);
    sim->playerRig->SetAxisMovement(true);
    // Alone the step is over already. A press that came before this moment is remembered.
    if (CurrentSubStep() == 0) Once(sim->StartButtonForTrainer->OnButtonDown, &M5_Start::OnStartPressed);
}

void M5_Start::OnStartPressed() {
    CompleteInternalStep();
}

void M5_Start::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    PutAwayStartControl();
    if (sim->PersistentMenu->safetyGuidelinesIcon) sim->PersistentMenu->safetyGuidelinesIcon->Show();
    if (sim->PersistentMenu->modulesIcon) sim->PersistentMenu->modulesIcon->Show();
}

Routine M5_Start::PutAwayStartControl() {
    // The press that ends the step is still on its way to the others, and a hidden control sends nothing.
    co_await NextFrame();
    ShowStartControl(sim->StartButtonForTrainer, false);
}

}  // namespace tavik
