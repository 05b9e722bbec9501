/*
 * Adds the module's script, its clip set, its start and its six steps to the registry the caller
 * passes, all in one call.
 */
#include "Implementations/corvane-reactor/Module12/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module12/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule12(Registry& registry) {
    registry.Add<CorvaneReactor_Module12, Module12_Sound, M12_Start, M12_S0_Introduction,
                 M12_S1_Installation_Main_Beams_and_Closing_Plates, M12_S2_Gasketing_VQPanels,
                 M12_S3_Installation_VQPanels, M12_S4_Securing_VQPanels, M12_S5_Final_Cleanup>();
}

}  // namespace tavik
