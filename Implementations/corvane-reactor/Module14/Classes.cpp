/*
 * Hands the module's scene script, its clip set and its start and step classes to the registry in
 * one `Add` call.
 */
#include "Implementations/corvane-reactor/Module14/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module14/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule14(Registry& registry) {
    registry
        .Add<CorvaneReactor_Module14, Module14_Sound, M14_Start, M14_S0_Introduction, M14_S1_Prepare_Nozzle,
             M14_S2_Install_Inlet_Device, M14_S3_Gasket_Flange_Face, M14_S4_Final_Cleanup>();
}

}  // namespace tavik
