// The last wipe of the tray in front of the boards, and the end of the module.

#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

M5_S5_Final_Cleanup::Script M5_S5_Final_Cleanup::Lines() {
    return {.cloth = sim->NetworkedcleaningCloth,
            .dirt = sim->M5DirtHighligters,
            .firstMs = 0,
            .shown = sim->soundDataM5->Bathtub_Quench_VO34,
            .grownMs = 2000,
            .take = sim->soundDataM5->Bathtub_Quench_VO35,
            .dirtMs = 1000,
            .closing = {sim->soundDataM5->Bathtub_Quench_VO36, sim->soundDataM5->Bathtub_Quench_VO37},
            .betweenClosingMs = 500,
            .grabSound = sim->grabbed_sfx};
}

}  // namespace tavik
