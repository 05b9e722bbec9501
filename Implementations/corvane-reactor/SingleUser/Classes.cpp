/*
 * Adds the lone trainee's simulation and step types to the registry in one call.
 */
#include "Implementations/corvane-reactor/SingleUser/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/SingleUser/Steps.h"

namespace tavik {

void RegisterCorvaneReactorSingleUser(Registry& registry) {
    registry.Add<SoloReactor_Sim, Bottom_Basket, VQ_Tray, Module4>();
}

}  // namespace tavik
