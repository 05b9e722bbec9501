/*
 * Registers the walkway's shared types here and its steps through the m3 functions, since the step
 * classes sit in unnamed namespaces.
 */
#include "Implementations/kalmor-simulation/M3/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M3/WalkwayStep.h"

namespace tavik {

void RegisterKalmorM3(Registry& registry) {
    registry.Add<Sim_ConveyorBeltWalkway, SD_ConveyorBeltWalkway, ObjectHighlightHelperWalkway>();
    m3::RegisterHazardSteps(registry);
    m3::RegisterOtherSteps(registry);
}

}  // namespace tavik
