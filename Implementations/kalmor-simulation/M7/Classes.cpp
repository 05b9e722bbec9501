/*
 * Registers the fire-watch module: the simulation with its sound data, then the watch steps and
 * the welding step.
 */
#include "Implementations/kalmor-simulation/M7/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M7/FireWatchStep.h"

namespace tavik {

void RegisterKalmorM7(Registry& registry) {
    registry.Add<Sim_FireWatcher, SD_FireWatcher>();
    m7::RegisterWatchSteps(registry);
    m7::RegisterFireSteps(registry);
}

}  // namespace tavik
