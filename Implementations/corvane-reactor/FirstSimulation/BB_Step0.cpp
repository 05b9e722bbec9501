// The safety checklist inside the vessel, everyone to their place, and the introduction.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void BB_Step0::OnEnter() {
    Log::Info("step0");
    sim->PersistentMenu->BackToSteps();
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine BB_Step0::InternalStepOne() {
    Log::Info("step0-a");
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->GetPose());
    sim->PersistentMenu->OpenSafetyChecklist();
    sim->PersistentMenu->SetSafetyChecklistText(kTraySafetyChecklist);
    // Awaited before the markers are hidden, because the trainer's marker is itself one of the
    // places handed over here.
    co_await TakeInside({.trainer = sim->BB_TrainerPos1, .trainees = sim->SpawnPointsForReactor1});
    sim->BB_TraineePos1->Hide();
    sim->BB_TrainerPos1->Hide();
    // The chime and the end of the sub-step wait for this line, so the next step cannot begin over
    // it.
    co_await Say(sim->sounds->BB_1);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
    Log::Info("step0 end");
}

}  // namespace tavik
