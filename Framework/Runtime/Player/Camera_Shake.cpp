/*
 * Polls the key once a frame; without a `CameraShake` a press does nothing.
 */
#include "Framework/Runtime/Player/Camera_Shake.h"

#include "Engine/Interaction/DeveloperKeys.h"

namespace tavik {

void Camera_Shake::OnFrame() {
    if (CameraShake && DeveloperKeys::Get().WasPressed("Fire1")) CameraShake->PlayDefault();
}

}  // namespace tavik
