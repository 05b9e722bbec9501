/*
 * Registers the tray module's script, clip set, start and seven steps in one `Add` call; a step
 * class added to the module joins the same list.
 */
#include "Implementations/corvane-reactor/Module3/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module3/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule3(Registry& registry) {
    registry.Add<CorvaneReactor_Module_3, Module3_Sound, Start_Module_3, M3_S0_Introduction,
                 M3_S1_Installing_Outer_Panels, M3_S2_Installing_Inner_Panels, M3_S3_Measuring_Manway_Insert,
                 M3_S4_Securing_Panels, M3_S5_Tightening_Panels, M3_S6_Final_Cleanup>();
}

}  // namespace tavik
