// The safety checklist inside the vessel, everyone to their place, and the introduction.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {
namespace {

constexpr const char* kChecklist =
    "<line-height=150%>1.<indent=5%>Orientation is marked on the wall.</indent><line-height=150%>\n"
    "2.<indent=5%>All support rings are level and clean.</indent><line-height=150%>\n"
    "3.<indent=5%>Reactor internal diameter has been verified.</indent><line-height=150%>\n"
    "4.<indent=5%>Ladder and cables are not tangled and cannot interfere when hoisting.</indent>"
    "<line-height=150%>\n"
    "5.<indent=5%>Scaffold is closed, safe for free movement and clear from any parts or debris.</indent>"
    "<line-height=150%>";

}  // namespace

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
    sim->PersistentMenu->SetSafetyChecklistText(kChecklist);
    if (InSharedRoom()) {
        co_await Say(sim->sounds->Teleport_Inside);
        MultiplayerTeleporter(sim->BB_TrainerPos1, sim->SpawnPointsForReactor1);
    }
    co_await Wait(2500);
    sim->BB_TraineePos1->Hide();
    sim->BB_TrainerPos1->Hide();
    co_await Say(sim->sounds->BB_1);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
    Log::Info("step0 end");
}

}  // namespace tavik
