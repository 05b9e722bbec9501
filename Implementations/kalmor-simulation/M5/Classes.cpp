/*
 * Gathers the module's registrations into one call: the simulation and its sound data first, then
 * the four groups of steps.
 */
#include "Implementations/kalmor-simulation/M5/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M5/M5Step.h"

namespace tavik {

void RegisterKalmorM5(Registry& registry) {
    registry.Add<Sim_Truck_Loading, SD_Truck_Loading>();
    m5::RegisterArrivalSteps(registry);
    m5::RegisterCheckSteps(registry);
    m5::RegisterLoadingSteps(registry);
    m5::RegisterEvaluation(registry);
}

}  // namespace tavik
