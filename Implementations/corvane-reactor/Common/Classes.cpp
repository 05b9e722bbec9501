/*
 * Enters the types that the reactor modules share into the given registry with one call.
 */
#include "Implementations/corvane-reactor/Common/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/corvane-reactor/Common/CleaningTimers.h"
#include "Implementations/corvane-reactor/Common/CorvaneReactor_Sounds.h"
#include "Implementations/corvane-reactor/Common/ModuleExit.h"
#include "Implementations/corvane-reactor/Common/OutOfReachReturn.h"
#include "Implementations/corvane-reactor/Common/SubStepMemory.h"

namespace tavik {

void RegisterCorvaneReactorCommon(Registry& registry) {
    // ClothTimer is left out: its Timeleft is pure virtual, so only the timers derived from it can
    // be created.
    registry.Add<CorvaneReactor_Sounds, CleaningBB, CleaningVQMainBeams, Cleaning, SubStepMemory, ModuleExit,
                 OutOfReachReturn>();
}

}  // namespace tavik
