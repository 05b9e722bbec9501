/*
 * Registers this module's types with the registry in one call; a new step class has to be added to
 * the template list and its header included here.
 */
#include "Implementations/corvane-reactor/Module4/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule4(Registry& registry) {
    registry.Add<CorvaneReactor_Module_4, Module4_Sound, Start_Module_4, M4_S0_Introduction,
                 M4_S1_Preassembly_ManwayInsert, M4_S2_Install_ClosingPlate_And_RingGasket,
                 M4_S3_Prepare_ManwayInsert, M4_S4_Lower_ManwayInsert, M4_S5_Securing_Manway,
                 M4_S6_Tightening_LockingBars, M4_S7_FinalCleanup>();
}

}  // namespace tavik
