/*
 * Hands the module's script, its sound set and its start and step classes to the registry it is
 * given, in a single Add call.
 */
#include "Implementations/corvane-reactor/Module7/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module7/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule7(Registry& registry) {
    registry.Add<CorvaneReactor_Module7, Module7_Sound, Start_Module_7, M7_S0_Introduction,
                 M7_S1_Install_MainBeam_ClosingPlates, M7_S2_Gasketing_VQPanels, M7_S3_Install_VQPanels,
                 M7_S4_Securing_VQPanels, M7_S5_FinalCleanup>();
}

}  // namespace tavik
