/*
 * Hands the simulation classes, the basket markers and the step classes to the registry in one
 * call; a class left out of the list is not registered here.
 */
#include "Implementations/corvane-reactor/FirstSimulation/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void RegisterCorvaneReactorFirstSimulation(Registry& registry) {
    registry.Add<CorvaneReactor_Sim, Bathtub_VQ_Tray_Sim, BB_Left_Interactable, BB_Right_Interactable, Start,
                 BB_Step0, BB_Step1, BB_Step2, BB_Step3, BB_Step4, QK_Step0, QK_Step1, QK_Step2, QK_Step3,
                 QK_Step4, QK_Step5, QK_Step6>();
}

}  // namespace tavik
