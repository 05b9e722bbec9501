/*
 * Registers the kit's components; the wearer and toggler classes come in through the manager's
 * header.
 */
#include "Framework/Platform/Ppe/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Ppe/PPEHapticsSubscriber.h"
#include "Framework/Platform/Ppe/PPEKitManager.h"

namespace tavik {

void RegisterPlatformPpe(Registry& registry) {
    registry.Add<PPEKitManager, PPEKitWearer, PPEToggler, PPEHapticsSubscriber, PPECheckerHandler>();
}

}  // namespace tavik
