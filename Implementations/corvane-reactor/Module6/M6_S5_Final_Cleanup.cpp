// The last wipe, and the end of the module on its completion screen.

#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

void M6_S5_Final_Cleanup::OnEnter() {
    // The cloth appears with the module's own effect; neither it nor the dirt has one as it glows.
    effects = {.spawn = Sound{sim->Spawn}, .pulse = Sound{}};
    ModuleCleanup::OnEnter();
}

M6_S5_Final_Cleanup::Script M6_S5_Final_Cleanup::Lines() {
    return {.cloth = sim->cleaningCloth2,
            .dirt = sim->M6DirtHighligters2,
            .firstMs = 0,
            .shown = sim->soundDataM6->Bathtub_CSG_VO28,
            .grownMs = 0,
            .take = sim->soundDataM6->Bathtub_CSG_VO29,
            .dirtMs = 1000,
            // Let go, the cloth lies a second where it came to rest, so that the room sees that pose too.
            .putAwayMs = 1000,
            .closing = {sim->soundDataM6->Bathtub_CSG_VO30},
            .afterScreen = {sim->soundDataM6->Bathtub_CSG_VO31},
            .closingFirstMs = 2000,
            .remindAtOnce = true,
            .glowsWhileWiping = true,
            .cleaner = sim->dirtHandler2,
            .progress = sim->progressCircle2};
}

}  // namespace tavik
