// The last wipe of the manway, and the end of the manway insert.

#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

M4_S7_FinalCleanup::Script M4_S7_FinalCleanup::Lines() {
    const Asset<Module4_Sound>& lines = sim->sounddataM4;
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtPanelM4,
            .firstMs = 0,
            .shown = lines->Bathtub_Manway_Insert_VO17,
            .grownMs = 2000,
            .take = lines->Bathtub_Manway_Insert_VO18,
            .dirtMs = 0,
            // Let go on the cover, it lies there a moment so that where it came to rest reaches the room:
            // hidden at once, the copies of the others would stay where the last pose that came had it.
            .putAwayMs = 1000,
            .closing = {lines->Bathtub_Manway_Insert_VO19, lines->Bathtub_Manway_Insert_VO20},
            .remindAtOnce = true,
            .glowsWhileWiping = true};
}

}  // namespace tavik
