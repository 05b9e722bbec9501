/*
 * Adds the component types of the mechanics to the registry, in one call for the general ones, one
 * for the two cleaning types and one for samples and tests.
 */
#include "Framework/Runtime/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Mechanics/BooleanActionActivator.h"
#include "Framework/Runtime/Mechanics/CleaningFunctionality.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Framework/Runtime/Mechanics/HammerAndNail.h"
#include "Framework/Runtime/Mechanics/ItemSpawner.h"
#include "Framework/Runtime/Mechanics/Joysticks.h"
#include "Framework/Runtime/Mechanics/OutOfReachTrigger.h"
#include "Framework/Runtime/Mechanics/SampleComponents.h"
#include "Framework/Runtime/Mechanics/SnapAttach.h"
#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"

namespace tavik {

// `BaseInteractable` and `InteractableDetector` have no include of their own here and arrive
// through the other headers, so removing an include that looks unneeded can break these lists. The
// types are template arguments, so a class that is renamed or deleted has to change here as well
// or the build fails.
void RegisterMechanics(Registry& registry) {
    registry.Add<BaseInteractable, TriggerHandler, TableTrigger, Helpers::TriggerEventHandler,
                 InteractableDetector, ItemSpawner, OutOfReachTrigger, SnapAttach, CircularPumpinghandler,
                 LinearPumpinghandler, JoystickTranformBased, JoystickJointBased, ForceTaker, ForceGiver,
                 ForceAffected, CustomBoxCollider, BooleanActionActivator>();
    registry.Add<CleaningFunctionality, SurfaceCleaner>();
    registry
        .Add<ButtonTest, CheckGrabbed, InstantiateGameObj, InteractableDetectorExample, LookingAtTheCorretObj,
             PumpEventsTestingScript, Raycasttest, SampleDebugger, ScriptToTestStuff, SnapZoneTest,
             TableTriggerExampleScene, Test, Testing, snapObj, dwsfrwrf>();
}

}  // namespace tavik
