/*
 * Registers the grid module's script, clip set, start and six steps, introduction to final
 * cleanup, in one call, so that the caller needs only the one function.
 */
#include "Implementations/corvane-reactor/Module11/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule11(Registry& registry) {
    registry.Add<CorvaneReactor_Module_11, Module11_Sound, Start_Module_11, M11_S0_Introduction,
                 M11_S1_Installing_Main_Beams, M11_S2_Installing_Outer_CSG_Panels,
                 M11_S3_Installing_Inner_CSG_Panels, M11_S4_Installing_Gaskets, M11_S5_Final_Cleanup>();
}

}  // namespace tavik
