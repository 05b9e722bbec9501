#include "Framework/Runtime/Classes.h"
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Player/CanvasPointing.h"
#include "Framework/Runtime/Player/FillOrientationHandles.h"
#include "Framework/Runtime/Player/HandController.h"
#include "Framework/Runtime/Player/HandSelector.h"
#include "Framework/Runtime/Player/MyPlayerActivator.h"
#include "Framework/Runtime/Player/Player.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"

namespace tavik {

void RegisterPlayer(Registry& registry) {
    registry.Add<PlayerSpawner, PlayerRig, MyPlayerActivator, Player, XR, XR_Rig, HandController,
                 HandSelector, HandAnimation, PointerRay, CanvasPointing, FillOrientationHandles>();
}

}  // namespace tavik
