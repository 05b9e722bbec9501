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
            .putAwayMs = 0,
            .closing = {lines->Bathtub_Manway_Insert_VO19, lines->Bathtub_Manway_Insert_VO20},
            .remindAtOnce = true,
            .glowsWhileWiping = true};
}

}  // namespace tavik
