/*
 * Adds the scaffold module's shared types to the registry, then its steps.
 */
#include "Implementations/kalmor-simulation/M6/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M6/ScaffoldStep.h"

namespace tavik {

void RegisterKalmorM6(Registry& registry) {
    registry.Add<Sim_ScaffoldingErectorAndDismantlingSafety, SD_ScaffoldingErectorAndDismantlingSafety,
                 M6_HighlightHelper>();
    // The step classes are local to their files, so each file must add its own.
    m6::RegisterErectionSteps(registry);
    m6::RegisterHazardSteps(registry);
}

}  // namespace tavik
