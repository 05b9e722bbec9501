/*
 * Adds the interaction components to a registry in one call. `Drive` itself is not in the list,
 * because it is abstract; its concrete kinds, `RotaryDrive` and `LinearDrive`, stand there
 * instead.
 */
#include "Engine/Interaction/Classes.h"

#include "Engine/Core/Registry.h"
#include "Engine/Interaction/AxisLocomotion.h"
#include "Engine/Interaction/Drive.h"
#include "Engine/Interaction/Haptics.h"
#include "Engine/Interaction/ObjectRelations.h"
#include "Engine/Interaction/PseudoBody.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/Interaction/Teleporter.h"

namespace tavik {

void RegisterInteraction(Registry& registry) {
    registry
        .Add<TrackedRig, Interactor, Interactable, SnapZone, RotaryDrive, LinearDrive, ObjectPointer,
             BooleanAction, Teleporter, PseudoBody, AxisSlide, AxisSnapRotate, Haptics, ObjectRelations>();
}

}  // namespace tavik
