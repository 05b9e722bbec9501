/*
 * Registers the quench tray's script, its clip set and its eight steps in one call; a step class
 * added to Steps.h joins them by being listed here.
 */
#include "Implementations/corvane-reactor/Module9/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module9/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule9(Registry& registry) {
    registry.Add<CorvaneReactor_Module_9, Module9_Sound, M9_Start, M9_S0_Introduction,
                 M9_S1_Installation_Main_and_SecondaryBeams, M9_S2_Installation_ThermalSleeve_and_TPiece,
                 M9_S3_Installation_QuenchTrayPanels, M9_S4_Securing_QuenchPanels,
                 M9_S5_Installing_QuenchManway, M9_S6_FinalCleanup>();
}

}  // namespace tavik
