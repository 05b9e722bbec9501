// The last wipe of the tray, and the end of the module.

#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

M3_S6_Final_Cleanup::Script M3_S6_Final_Cleanup::Lines() {
    return {.cloth = sim->cleaningCloth,
            .dirt = sim->DirtHiglighterM3,
            .firstMs = 2000,
            .shown = sim->soundDataM3->Bathtub_ZW_Tray_VO16,
            .grownMs = 3000,
            .take = sim->soundDataM3->Bathtub_ZW_Tray_VO17,
            .dirtMs = 2000,
            .putAwayMs = 1000,
            .closing = {sim->soundDataM3->Bathtub_ZW_Tray_VO18}};
}

}  // namespace tavik
