// The lobby, the start, and the introduction on the boards over the rim.

#include "Engine/Core/Log.h"
#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

StartPlaces M12_Start::Places() {
    if (InSharedRoom()) {
        Log::Error("inside");
        Log::Error(LocalRole() == e_UserRole::trainee ? "Trainee" : "Trainer");
    } else {
        Log::Error("else");
    }
    return {.menu = sim->MenuPositionOne,
            .alone = sim->TraineeLobbySpawnTansform,
            .trainer = sim->TrainerTopPosition,
            .trainees = sim->TraineeSpawnPointsforLobby,
            .settleMs = 0,
            .waitingScreen = false,
            .sideIcons = false};
}

void M12_S0_Introduction::OnEnter() {
    UseModuleSounds();
    StartSubSteps();
    Floor(kOnTheBoards);
}

Routine M12_S0_Introduction::Introduction() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await TakeInside({.trainer = sim->TrainerLobbySpawnTansform,
                         .trainees = sim->TraineeSpawnPointsForReactor1,
                         .msPerSecond = 1200,
                         .settleMs = 2500});
    // The menu comes inside beside the boards, turned as it stood in the lobby.
    sim->SafetyGuidelineMenu->SetPosition(sim->MenuPositionTwo->Position());
    sim->PersistentMenu->Show();
    sim->PersistentMenu->BackToSteps();
    co_await Say(clips.Standard_VQ_Tray_VO1, 1000);
    co_await Say(clips.Standard_VQ_Tray_VO2);
    co_await ShowChecklist("", 6000);
    sim->PersistentMenu->BackToSteps();
    Play(ChimeSound());
    CompleteInternalStep();
}

Routine M12_S0_Introduction::Outro() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await Say(clips.Standard_VQ_Tray_VO3, 1000);
    // On the voice: it takes the place of anything still said.
    Play({clips.chime_sfx, true});
    co_await Wait(500);
    CompleteInternalStep();
}

}  // namespace tavik
