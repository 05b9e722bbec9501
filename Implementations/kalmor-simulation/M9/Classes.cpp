/*
 * Puts the siding module's types in the registry: the simulation with its sound data, helpers,
 * gate and train directly, the steps through two functions declared in PointsmanStep.h.
 */
#include "Implementations/kalmor-simulation/M9/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M9/PointsmanStep.h"
#include "Implementations/kalmor-simulation/M9/SidingGate.h"
#include "Implementations/kalmor-simulation/M9/SidingTrain.h"

namespace tavik {

void RegisterKalmorM9(Registry& registry) {
    registry.Add<Sim_Pointsman_Operator, SD_Pointsman_Operator, ObjectHighlightHelper_M9, LocksHelper_M9,
                 SidingGate, SidingTrain>();
    m9::RegisterYardSteps(registry);
    m9::RegisterWagonSteps(registry);
}

}  // namespace tavik
