// Everyone to their place in the lobby, and the trainer's start; one who trains alone is put at the work.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

Routine Start_Module_4::InternalStepOne() {
    sim->SafetyGuidelineMenu->Show();
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTop->GetPose());
    if (!InSharedRoom()) {
        Teleporter(sim->OnTopOfBathTubTrainee, true);
        CompleteInternalStep();
    } else if (LocalRole() == e_UserRole::trainee) {
        ShowStartControl(sim->StartButtonForTrainer, false);
        MultiplayerTeleporter(sim->BB_TrainerPos1, sim->TraineeSpawnPointsForLobby, true);
        sim->PersistentMenu->UpdateWaitingScreenForTrainee();
    } else {
        ShowStartControl(sim->StartButtonForTrainer, true);
        Teleporter(sim->BB_TrainerPos1, true);
    }
    co_await Wait(5000);
    sim->playerRig->SetPseudoBody(true);
    sim->playerRig->SetAxisMovement(true);
    // A press that came while everyone was being put in place is remembered, and ends the wait at once.
    if (InSharedRoom()) Once(sim->StartButtonForTrainer->OnButtonDown, &Start_Module_4::OnStartPressed);
}

void Start_Module_4::OnStartPressed() {
    CompleteInternalStep();
}

void Start_Module_4::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 0) return;
    PutAwayStartControl();
    if (sim->PersistentMenu->safetyGuidelinesIcon) sim->PersistentMenu->safetyGuidelinesIcon->Show();
    if (sim->PersistentMenu->modulesIcon) sim->PersistentMenu->modulesIcon->Show();
}

Routine Start_Module_4::PutAwayStartControl() {
    // The press that ends the step is still on its way to the others, and a hidden control sends nothing.
    co_await NextFrame();
    ShowStartControl(sim->StartButtonForTrainer, false);
}

}  // namespace tavik
