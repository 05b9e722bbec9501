// The last wipe of the quench tray, and the end of the module: the completion screen opens between the
// two closing lines.

#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

M9_S6_FinalCleanup::Script M9_S6_FinalCleanup::Lines() {
    const Asset<Module9_Sound>& lines = sim->soundDataM9;
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtPanelMod9,
            .firstMs = 1000,
            .shown = lines->Standard_Quench_Tray_VO46,
            .grownMs = 2000,
            .take = lines->Standard_Quench_Tray_VO47,
            .closing = {lines->Standard_Quench_Tray_VO48},
            .afterScreen = {lines->Standard_Quench_Tray_VO49},
            .remindAtOnce = true};
}

Routine M9_S6_FinalCleanup::CleanDirt() {
    // The dirt glows without a sound from the moment the cloth is taken, and goes on glowing behind the
    // completion screen.
    Wipe wipe = TheWipe();
    wipe.dirtStopsGlowing = false;
    for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) Pulse(dirt, true);
    ShowCleaner(wipe);
    WhenWiped(wipe);
    co_return;
}

}  // namespace tavik
