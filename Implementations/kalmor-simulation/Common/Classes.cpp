/*
 * Adds the plant modules' shared clip set to the registry that the caller passes in.
 */
#include "Implementations/kalmor-simulation/Common/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/KalmorSoundData.h"

namespace tavik {

void RegisterKalmorCommon(Registry& registry) {
    registry.Add<KalmorSoundData>();
}

}  // namespace tavik
