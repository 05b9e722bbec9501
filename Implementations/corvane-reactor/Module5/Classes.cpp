/*
 * Hands the registry the module's script, its sound data, its start and its steps 0 to 5 in a
 * single Add call, so that a new step class of this module belongs in the same list.
 */
#include "Implementations/corvane-reactor/Module5/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule5(Registry& registry) {
    registry.Add<CorvaneReactor_Module5, Module5_Sound, M5_Start, M5_S0_Introduction,
                 M5_S1_Setting_Quench_Ring, M5_S2_Installing_Quench_Ring, M5_S3_Installing_Quench_Insert_Body,
                 M5_S4_Installing_Quench_Insert_Swirl, M5_S5_Final_Cleanup>();
}

}  // namespace tavik
