// The lobby, the start, and the introduction on the deck under the filter.

#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/Module13/Steps.h"

namespace tavik {

StartPlaces Start_Module_13::Places() {
    return {.menu = sim->MenuPositionOne,
            .alone = sim->SoloTraineePos1,
            .trainer = sim->TrainerPos1,
            .trainees = sim->lobby_spawn_pos,
            .settleMs = 5000};
}

void M13_S0_Introduction::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
}

Routine M13_S0_Introduction::IntroDuction() {
    const Module13_Sound& clips = *sim->soundDataM13;
    // The teleport line is said a little slower than it lasts; the room's members are taken in as the
    // menu turns to face the work.
    co_await TakeInside({.trainer = sim->TraineePos2,
                         .trainees = sim->reactor_spawn_pos0,
                         .msPerSecond = 1200,
                         .settleMs = 2000});
    sim->SafetyGuidelineMenu->SetPose(sim->MenuPositionTwo->GetPose());
    sim->PersistentMenu->BackToSteps();
    co_await Say(clips.Top_Filter_VO1, 1000);
    co_await Say(clips.Top_Filter_VO2);
    co_await ShowChecklist(kTraySafetyChecklistWide, 6000);
    sim->PersistentMenu->BackToSteps();
    Play(ChimeSound());
    CompleteInternalStep();
}

Routine M13_S0_Introduction::OnStepComplete() {
    co_await Wait(1000);
    co_await Say(sim->soundDataM13->Top_Filter_VO3);
    Play(ChimeSound());
    co_await Wait(1000);
    CompleteInternalStep();
}

}  // namespace tavik
