/*
 * Registers the standard tray's script, its clip set and its six steps in one call; a step class
 * added to Steps.h joins them by being listed here.
 */
#include "Implementations/corvane-reactor/Module8/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module8/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule8(Registry& registry) {
    registry.Add<CorvaneReactor_Module8, Module8_Sound, Start_Module_8, M8_S0_Introduction,
                 M8_S1_Install_Outer_ZW_Tray, M8_S2_Install_inner_ZW_Panels, M8_S3_Tightening_ZW_Panels,
                 M8_S4_Final_Cleanup>();
}

}  // namespace tavik
