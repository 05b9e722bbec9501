/*
 * Hands the three component classes of the step system to the registry.
 */
#include "Framework/Runtime/Classes.h"
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Steps/StepManager.h"

namespace tavik {

void RegisterSteps(Registry& registry) {
    registry.Add<SimScript, StartSim, StepManager>();
}

}  // namespace tavik
