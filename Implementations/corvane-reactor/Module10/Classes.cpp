/*
 * Hands the registry the scene script, its clip set, the start and the five steps; a step missing
 * from the list is not registered here.
 */
#include "Implementations/corvane-reactor/Module10/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule10(Registry& registry) {
    registry.Add<CorvaneReactor_Module_10, Module10_Sound, Start_Module_10, M10_S0_Introduction,
                 M10_S1_Support_Legs, M10_S2_Install_Quench_Ring, M10_S3_Secure_Quench_Ring,
                 M10_S4_Final_Cleanup>();
}

}  // namespace tavik
