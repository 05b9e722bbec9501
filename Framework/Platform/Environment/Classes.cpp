/*
 * Adds the component that sets the reactor up for each module to the given registry.
 */
#include "Framework/Platform/Environment/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Environment/ModuleEnvironmentManager.h"

namespace tavik {

void RegisterPlatformEnvironment(Registry& registry) {
    registry.Add<ModuleEnvironmentManager>();
}

}  // namespace tavik
