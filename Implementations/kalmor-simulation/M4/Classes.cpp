/*
 * Registers the energy isolation module's shared types, then passes the same registry to the m4
 * functions, the first of which adds the opening steps.
 */
#include "Implementations/kalmor-simulation/M4/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M4/IsolationStep.h"

namespace tavik {

void RegisterKalmorM4(Registry& registry) {
    registry.Add<Sim_Energy_Isolation, SD_Energy_Isolation, M4_HighlightHelper, M4_LockHelper, M4_UnGrab>();
    m4::RegisterFirstSteps(registry);
    m4::RegisterPanelSteps(registry);
    m4::RegisterLockSteps(registry);
}

}  // namespace tavik
