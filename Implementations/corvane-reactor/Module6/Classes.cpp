/*
 * Adds the module's script, its sound set and its concrete step classes to the registry in one
 * call; CSGPanelsStep is abstract, so only the two rings derived from it are listed.
 */
#include "Implementations/corvane-reactor/Module6/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module6/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule6(Registry& registry) {
    registry.Add<CorvaneReactor_Module_6, Module6_Sound, M6_Start, M6_S0_Introduction,
                 M6_S1_Install_Outer_CSG_Panels, M6_S2_Install_Inner_CSG_Panels, M6_S3_Install_Gaskets,
                 M6_S4_Install_Thermocouple_Passage_Assembly, M6_S5_Final_Cleanup>();
}

}  // namespace tavik
