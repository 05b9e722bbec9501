// The last wipe of the ring, and the end of the module on its completion screen.

#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

void M10_S4_Final_Cleanup::OnEnter() {
    effects.spawn = Sound{sim->sounds->Introduction_SE, true};
    effects.pulse = Sound{sim->sounds->Blinking_SE, true};
    ModuleCleanup::OnEnter();
}

M10_S4_Final_Cleanup::Script M10_S4_Final_Cleanup::Lines() {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtHiglighter,
            .putAwayMs = 0,
            .closing = {sim->soundDataM10->Standard_Quench_Ring_VO20},
            .closingFirstMs = 2000,
            .glowsWhileWiping = true};
}

Routine M10_S4_Final_Cleanup::ClothGrab() {
    const Wipe& wipe = TheWipe();
    co_await Say(sim->soundDataM10->Standard_Quench_Ring_VO18);
    ShowCloth(wipe, {.seconds = 2.5f});
    co_await Wait(3000);
    co_await Say(sim->soundDataM10->Standard_Quench_Ring_VO19);
    // The wiping area and its progress show before the cloth is taken, with the dirt already listed, so
    // that no wipe counts without fading it.
    ShowCleaner(wipe);
    RemindLater(sim->soundDataM10->Standard_Quench_Ring_VO19);
    HandOverCloth(wipe);
}

Routine M10_S4_Final_Cleanup::Cleaning() {
    const Wipe& wipe = TheWipe();
    for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) Pulse(dirt);
    // The glows' own materials, now that they pulse, are the ones the wipe fades.
    ShowCleaner(wipe);
    WhenWiped(wipe, [this, wipe] {
        for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) dirt->GetObject().Hide();
        Release(wipe.cloth);
        CompleteInternalStep();
    });
    co_return;
}

}  // namespace tavik
