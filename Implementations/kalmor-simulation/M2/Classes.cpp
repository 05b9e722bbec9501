/*
 * Registers the belt module's classes: the sim and its sound data directly, the steps through one
 * function for each group of them.
 */
#include "Implementations/kalmor-simulation/M2/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M2/M2Step.h"

namespace tavik {

void RegisterKalmorM2(Registry& registry) {
    registry.Add<Sim_ConveyorBeltMaintenanceVCS, SD_ConveyorBeltMaintenanceVCS>();
    m2::RegisterBeltSteps(registry);
    m2::RegisterPanelSteps(registry);
    m2::RegisterVCSSteps(registry);
}

}  // namespace tavik
