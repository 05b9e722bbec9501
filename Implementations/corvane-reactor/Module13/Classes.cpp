/*
 * Hands the registry the module's scene class, its clip set, its start and its six steps in a
 * single call, listed from introduction to clean-up.
 */
#include "Implementations/corvane-reactor/Module13/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Module13/Steps.h"

namespace tavik {

void RegisterCorvaneReactorModule13(Registry& registry) {
    registry.Add<CorvaneReactor_Module_13, Module13_Sound, Start_Module_13, M13_S0_Introduction,
                 M13_S1_InstallingMainAndSecondaryBeam, M13_S2_InstallingFilterTrayPanels,
                 M13_S3_SecuringFilterTrayPanels, M13_S4_InstallingFilterElements, M13_S5_FinalCleanup>();
}

}  // namespace tavik
