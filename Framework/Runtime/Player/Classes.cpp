/*
 * Adds the player components to the registry that the caller passes in, with a single variadic
 * call. The function keeps no state, and the list of template arguments is all there is to it: a
 * new component needs its type named there and a header that defines it included above.
 */
#include "Framework/Runtime/Classes.h"
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Player/AvatarFingers.h"
#include "Framework/Runtime/Player/AvatarPart.h"
#include "Framework/Runtime/Player/AvatarRenderPolicy.h"
#include "Framework/Runtime/Player/Camera_Shake.h"
#include "Framework/Runtime/Player/CanvasPointing.h"
#include "Framework/Runtime/Player/ChangeName.h"
#include "Framework/Runtime/Player/FaceViewer.h"
#include "Framework/Runtime/Player/FillOrientationHandles.h"
#include "Framework/Runtime/Player/HandController.h"
#include "Framework/Runtime/Player/HandLook.h"
#include "Framework/Runtime/Player/HandSelector.h"
#include "Framework/Runtime/Player/MyPlayerActivator.h"
#include "Framework/Runtime/Player/Player.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Framework/Runtime/Player/StreamedTransform.h"
#include "Framework/Runtime/Player/ZoomView.h"

namespace tavik {

void RegisterPlayer(Registry& registry) {
    // `FollowTransforms` has no include of its own here; its definition comes in with
    // `AvatarRenderPolicy.h`.
    registry.Add<PlayerSpawner, PlayerRig, MyPlayerActivator, Player, XR, XR_Rig, HandController,
                 HandSelector, HandLook, HandAnimation, PointerRay, CanvasPointing, FillOrientationHandles,
                 StreamedTransform, AvatarFingers, AvatarRenderPolicy, AvatarPart, FaceViewer,
                 FollowTransforms, ChangeName, ZoomView, Camera_Shake>();
}

}  // namespace tavik
