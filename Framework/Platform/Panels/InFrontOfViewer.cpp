#include "Framework/Platform/Panels/InFrontOfViewer.h"

#include "Engine/Core/World.h"
#include "Engine/Visuals/Camera.h"

namespace tavik {

void PlaceInFrontOfViewer(Object& panel, float distance, float turn) {
    // The eye: the live camera that draws to the screen with the highest priority.
    Ref<Camera> eye;
    for (const Ref<Camera>& camera : panel.GetWorld().FindAll<Camera>()) {
        if (camera->IsLive() && !camera->target && (!eye || camera->priority > eye->priority)) eye = camera;
    }
    if (!eye) return;
    const Object& head = eye->GetObject();
    const Vec3 forward = head.Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const Quat heading = Euler(0, yaw + turn, 0);
    panel.SetPose({head.Position() + heading * kForward * distance, heading});
}

}  // namespace tavik
