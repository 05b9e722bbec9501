/*
 * Enters the snowman-cleaning simulation and its sound data in the registry, then passes the same
 * registry on for the steps.
 */
#include "Implementations/kalmor-simulation/M8/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M8/Steps.h"

namespace tavik {

void RegisterKalmorM8(Registry& registry) {
    registry.Add<Sim_Pyro_Snowman_Cleaning_Safety, SD_Sim_Pyro_Snowman_Cleaning_Safety>();
    m8::RegisterSteps(registry);
}

}  // namespace tavik
