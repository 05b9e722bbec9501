// Back onto the boards, the last wipe of the tray, and the completion screen.

#include "Engine/Core/Log.h"
#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

Wipe M12_S5_Final_Cleanup::TheWipe() const {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->dirt_highlighters,
            .cleaner = sim->dirt_handler,
            .progress = sim->progress_circle};
}

void M12_S5_Final_Cleanup::OnEnter() {
    UseModuleSounds();
    // The cloth and the grime come and glow in silence.
    effects.spawn = Sound{};
    effects.pulse = Sound{};
    BackOntoTheBoards();
}

Routine M12_S5_Final_Cleanup::BackOntoTheBoards() {
    // One who trains alone goes back with the trainer.
    co_await MoveEveryone(sim->TrainerLobbySpawnTansform, sim->TraineeSpawnPointsForReactor1, kOnTheBoards);
    StartSubSteps();
}

Routine M12_S5_Final_Cleanup::Grab_Cloth() {
    const Module12_Sound& clips = *sim->m12sounds;
    co_await Wait(2000);
    co_await Say(clips.Standard_VQ_Tray_VO27);
    ShowCloth(TheWipe());
    co_await Say(clips.Standard_VQ_Tray_VO28);
    // Every grab is heard until the wipe is done; the first completes the sub-step.
    HandOverCloth(TheWipe());
}

Routine M12_S5_Final_Cleanup::Clean_Dirt() {
    // The cleaner counts this grime, and only this, from the moment it shows.
    PulseDirt(TheWipe());
    ShowCleaner(TheWipe());
    WhenWiped(TheWipe(), [this] {
        Log::Error("!!!!!!!!OnCleaningDone");
        CompleteInternalStep();
    });
    co_return;
}

void M12_S5_Final_Cleanup::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) PutAway();
}

Routine M12_S5_Final_Cleanup::PutAway() {
    const Wipe wipe = TheWipe();
    co_await PutAwayCloth(wipe, 0);
    SetColliders(wipe.cloth->GetObject(), false);
    co_await Wait(1000);
}

Routine M12_S5_Final_Cleanup::Outro() {
    const Module12_Sound& clips = *sim->m12sounds;
    // The sub-step never completes: the module stays on its completion screen.
    co_await SayAroundCompletion(
        {.after = {clips.Standard_VQ_Tray_VO29, clips.Standard_VQ_Tray_VO30}, .betweenMs = 1000});
}

}  // namespace tavik
