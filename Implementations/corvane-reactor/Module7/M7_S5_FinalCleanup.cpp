// Back onto the boards, the last wipe of the tray, and the end of the module.

#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

/// Where the scaffolding stands again for the last wipe: its boards at the rim.
constexpr Vec3 kScaffoldingRaised{0, 9.72f, 0};

M7_S5_FinalCleanup::Script M7_S5_FinalCleanup::Lines() {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtPanelM7,
            .firstMs = 0,
            .shown = sim->sounddataM7->Standard_VQ_Tray_VO27,
            .grownMs = 2000,
            .take = sim->sounddataM7->Standard_VQ_Tray_VO28,
            .dirtMs = 2000,
            .putAwayMs = 1000,
            .closing = {sim->sounddataM7->Standard_VQ_Tray_VO29},
            .afterScreen = {sim->sounddataM7->Standard_VQ_Tray_VO30},
            .remindAtOnce = true,
            .glowsWhileWiping = true};
}

Routine M7_S5_FinalCleanup::GrabCloth() {
    co_await Wait(200);
    co_await Say(sim->sounds->Teleport_SE);
    MultiplayerTeleporter(sim->ScaffoldingRestCSGPanelTrainer, sim->InsideReactorLocForTrainee);
    co_await Wait(750);
    // The boards are up again at the rim before anyone is put on them.
    sim->SurfaceColliderTwo->Show();
    sim->Scaffolding->SetPosition(kScaffoldingRaised);
    co_await Wait(2500);
    co_await ModuleCleanup::GrabCloth();
}

Routine M7_S5_FinalCleanup::CleanDirt() {
    // The grime glows without a sound of its own: the cloth's glow and its line have just asked for it.
    effects.pulse = Sound{};
    PulseDirt(TheWipe(), true);
    effects.pulse.reset();
    co_await Wait(2000);
    ShowCleaner(TheWipe());
    WhenWiped(TheWipe());
}

}  // namespace tavik
